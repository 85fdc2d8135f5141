// WorldCanvasPlacement.cpp -- projecting a camera-facing canvas onto the screen.
#include "platform/ui/WorldCanvasPlacement.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Transform.h"
#include "platform/math/Matrix4x4.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"

std::optional<WorldCanvasPlacement> WorldCanvasPlacement::Of(const Canvas& canvas, const Camera& camera,
                                                             float guiScreenHeight) {
    if (canvas.renderMode != RenderMode::WorldSpace) return std::nullopt;
    const Transform& t = canvas.transform();
    // One scale for both axes: the transform's x (a world panel is scaled evenly).
    const float units = std::abs(canvas.worldUnitsPerCanvasUnit * t.lossyScale().x);
    const float w = canvas.worldCanvasSize.x, h = canvas.worldCanvasSize.y;
    if (!(units > 0.0f && w > 0.0f && h > 0.0f) || !std::isfinite(units * w * h)) return std::nullopt;

    const Vector3 centre = t.position();
    const Vector3 c = camera.worldToCameraMatrix().MultiplyPoint3x4(centre);
    if (!(c.z > camera.nearClipPlane && c.z < camera.farClipPlane)) return std::nullopt;

    // A point one world unit above the centre, square to the view, lies at the same depth: the
    // difference of the two projections is the scale of the whole plane.
    const Vector3 at = camera.WorldToScreenPoint(centre);
    const Vector3 above = camera.WorldToScreenPoint(centre + camera.transform().up());
    const float pixels_per_world = above.y - at.y;
    if (!(pixels_per_world > 0.0f) || !std::isfinite(pixels_per_world)) return std::nullopt;

    WorldCanvasPlacement p;
    p.pixelsPerUnit = units * pixels_per_world;
    p.distance = c.z;
    const float pw = w * p.pixelsPerUnit, ph = h * p.pixelsPerUnit;
    p.rect = Rect(at.x - pw * 0.5f, guiScreenHeight - at.y - ph * 0.5f, pw, ph);

    const Rect view = camera.pixelRect();
    const Rect view_gui(view.x, guiScreenHeight - view.y - view.height, view.width, view.height);
    if (!p.rect.Overlaps(view_gui)) return std::nullopt;

    const Matrix4x4 proj = camera.projectionMatrix();
    const float clip_z = proj.at(2, 0) * c.x + proj.at(2, 1) * c.y + proj.at(2, 2) * c.z + proj.at(2, 3);
    const float clip_w = proj.at(3, 0) * c.x + proj.at(3, 1) * c.y + proj.at(3, 2) * c.z + proj.at(3, 3);
    p.depth = std::clamp((clip_z / clip_w) * 0.5f + 0.5f, 0.0f, 1.0f);
    return p;
}
