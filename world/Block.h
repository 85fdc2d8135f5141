// Block.h -- a block type: its atlas, emitted light, transparency and place in the block set.
#pragma once

#include <cstdint>
#include <string>

#include "platform/math/Rect.h"

class Atlas;
class BlockSet;
class ChunkNeighbourhood;
class MeshBuilder;
struct Vector3i;

// A data asset, one per block type; the name is the asset's name and need not be unique. Shared
// by reference between the catalogue, the map cells and the generators; none of them owns it.
// Texture rectangles are in the atlas image's normalised coordinates (v = 0 at the bottom).
class Block {
public:
    virtual ~Block() = default;

    std::string name;
    Atlas* atlas = nullptr;
    // Light level the block emits itself, 0..15 (0 for ordinary blocks).
    uint8_t light = 0;
    // Does not hide what lies behind it: neighbouring cube faces are drawn and light enters it.
    bool alpha = false;
    // Index of `atlas` in the block set's atlases, -1 when absent; selects the submesh.
    int32_t atlasId = -1;
    // Position in the block set's list; -1 until the set has initialised the block.
    int32_t blockId = -1;

    // Takes the atlas's transparency and finds the atlas and this block in `blockSet`.
    void Init(const BlockSet& blockSet, int32_t blockId);

    void SetAtlas(Atlas* a) { atlas = a; }
    Atlas* GetAtlas() const { return atlas; }
    int32_t GetAtlasID() const { return atlasId; }
    // Stores min(light, 15).
    void SetLight(int light);
    uint8_t GetLight() const { return light; }
    bool IsAlpha() const { return alpha; }
    const std::string& GetName() const { return name; }

    // Draws the preview tile into `rect` (GUI space) when the atlas, its material and its main
    // texture all exist; true when the GUI event being handled is a pointer press inside `rect`.
    // Call from an OnGUI pass.
    bool DrawPreview(const Rect& rect) const;

    // The texture rectangle shown for the type in the inventory.
    virtual Rect GetPreviewFace() const = 0;
    // Appends the cell's geometry (unless onlyLight) and its vertex colours to the mesh under
    // construction; each kind forwards to its builder. `cells` is the chunk pass's copy of the
    // chunk holding `worldPosition` and of its border.
    virtual void Build(const Vector3i& localPosition, const Vector3i& worldPosition, const ChunkNeighbourhood& cells,
                       MeshBuilder& mesh, bool onlyLight) const = 0;
    // Whether characters collide with it.
    virtual bool IsSolid() const = 0;
};
