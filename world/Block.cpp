// Block.cpp -- block initialisation from its set, light clamping and the inventory preview.
#include "world/Block.h"

#include <algorithm>

#include "platform/render/Material.h"
#include "platform/ui/Event.h"
#include "platform/ui/GUI.h"
#include "world/Atlas.h"
#include "world/BlockSet.h"

// Refreshes the values a block derives from its atlas and its place in a set, so a changed atlas
// needs another call before alpha and atlasId follow it. Without an atlas, alpha keeps its earlier
// value and atlasId becomes -1.
void Block::Init(const BlockSet& set, int32_t id) {
    if (atlas) alpha = atlas->alpha;
    const auto& atlases = set.GetAtlases();
    const auto it = atlas ? std::find(atlases.begin(), atlases.end(), atlas) : atlases.end();
    atlasId = it == atlases.end() ? -1 : static_cast<int32_t>(it - atlases.begin());
    blockId = id;
}

void Block::SetLight(int level) {
    // Clamping comes before the narrowing cast: 300 is stored as 15, not wrapped to 44, and -1 as
    // 0, not 255.
    light = static_cast<uint8_t>(std::clamp(level, 0, 15));
}

bool Block::DrawPreview(const Rect& rect) const {
    if (atlas && atlas->material && atlas->material->mainTexture)
        GUI::DrawTextureWithTexCoords(rect, atlas->material->mainTexture, GetPreviewFace());
    const Event& e = Event::current();
    return e.type == EventType::MouseDown && rect.Contains(e.mousePosition);
}
