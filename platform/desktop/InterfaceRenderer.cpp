// InterfaceRenderer.cpp -- widgets, GUI commands and on-screen controls as ImGui draw commands.
#include "platform/desktop/InterfaceRenderer.h"

#include <imgui.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>

#include "platform/desktop/Gl.h"
#include "platform/desktop/TouchControls.h"
#include "platform/render/Camera.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/GuiFrame.h"
#include "platform/ui/Image.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIDrawItem.h"

namespace {

// Turns widgets, GUI commands and touch controls into primitives on ImGui's background draw list;
// they reach GL when that list is rendered at the end of the ImGui frame. Each public pass except
// DrawText fetches the list into list_, which the helpers and DrawText append to, so DrawText
// needs a pass to have run first in the same frame. The list keeps its order, so a later pass
// covers an earlier one. Screen rectangles have y down, while uv and camera rectangles have y up
// and are flipped here.
ImU32 ToImColor(Color c) {
    auto ch = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    return IM_COL32(ch(c.r), ch(c.g), ch(c.b), ch(c.a));
}

// The GL name travels by value inside the pointer-sized ID and is never dereferenced. Widening it
// to intptr_t first makes the integer as large as the pointer it is cast to.
ImTextureID ToImTexture(unsigned id) { return reinterpret_cast<ImTextureID>(static_cast<intptr_t>(id)); }

ImVec2 Min(const Rect& r) { return ImVec2(r.x, r.y); }
ImVec2 Max(const Rect& r) { return ImVec2(r.x + r.width, r.y + r.height); }

// Engine uv has v = 0 at the bottom of the picture; the top of a screen rectangle shows v max.
ImVec2 UvTopLeft(const Rect& uv) { return ImVec2(uv.x, uv.y + uv.height); }
// For a full uv of (0, 0, 1, 1) the top left gets (0, 1) and the bottom right (1, 0), so v falls
// as screen y grows.
ImVec2 UvBottomRight(const Rect& uv) { return ImVec2(uv.x + uv.width, uv.y); }

// Run by the ImGui backend between its draw commands. Every vertex of the GUI lies at one depth,
// so a depth range of zero width puts all of them on the world canvas's plane, tested against
// the scene already in the depth buffer and leaving it as it is.
// GLES 3.0 has only the float form of the depth range; OpenGL 3.3 core only the double one.
void SetDepthRange(float near_depth, float far_depth) {
#ifdef BLOCKWILD_GLES
    glDepthRangef(near_depth, far_depth);
#else
    glDepthRange(near_depth, far_depth);
#endif
}

void BeginWorldDepth(const ImDrawList*, const ImDrawCmd* cmd) {
    // The pointer was stored when the command was recorded and is followed only now, during
    // rendering.
    const float depth = *static_cast<const float*>(cmd->UserCallbackData);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // With writes off, widgets of one canvas cannot hide each other and simply paint in list
    // order. GL_LEQUAL also lets them pass where the scene has exactly their depth.
    glDepthMask(GL_FALSE);
    SetDepthRange(depth, depth);
}

// The ImGui backend sets its GL state at the start of a render, not before each command, so
// whatever BeginWorldDepth changed would carry over to the screen-space widgets that follow. Depth
// writes have to come back as well, because glClear leaves the depth buffer alone while the mask
// is off.
void EndWorldDepth(const ImDrawList*, const ImDrawCmd*) {
    SetDepthRange(0.0f, 1.0f);
    glDepthMask(GL_TRUE);
    glDisable(GL_DEPTH_TEST);
}

// The parts of `a` outside `b`: up to four rectangles.
void Subtract(const Rect& a, const Rect& b, std::vector<Rect>& out) {
    if (!a.Overlaps(b)) {
        out.push_back(a);
        return;
    }
    // Strips above and below `b` take the full width of `a`; the side pieces keep to the rows both
    // share, so no two pieces overlap. For a = (0, 0, 100, 100) and b = (80, 0, 20, 20), top is 0
    // and bottom 20, which gives (0, 20, 100, 80) below and (0, 0, 80, 20) at the left.
    const float top = std::max(a.y, b.y), bottom = std::min(a.yMax(), b.yMax());
    if (b.y > a.y) out.emplace_back(a.x, a.y, a.width, b.y - a.y);
    if (b.yMax() < a.yMax()) out.emplace_back(a.x, b.yMax(), a.width, a.yMax() - b.yMax());
    if (b.x > a.x) out.emplace_back(a.x, top, b.x - a.x, bottom - top);
    if (b.xMax() < a.xMax()) out.emplace_back(b.xMax(), top, a.xMax() - b.xMax(), bottom - top);
}

// Where world canvases may show (GUI pixels): the main camera's view less the viewports of the
// cameras drawn over it on the screen afterwards (the minimap's corner), whose depth is not the
// main camera's.
std::vector<Rect> WorldCanvasClips() {
    const Camera* main = Camera::main();
    // Without a main camera on the screen there is no scene depth to test against. The empty list
    // makes DrawWidgets draw no world-space item at all.
    if (!main || main->targetTexture) return {};
    const float h = static_cast<float>(Camera::screenHeight());
    // Camera rectangles count y from the bottom of the screen. On a screen 600 high, one at y = 0
    // with height 150 becomes y = 450.
    auto gui = [h](const Rect& r) { return Rect(r.x, h - r.y - r.height, r.width, r.height); };
    std::vector<Rect> clips{gui(main->pixelRect())};
    bool after = false;
    // Only cameras listed after the main one cut into its view, so this depends on allCameras()
    // being in drawing order.
    for (const Camera* c : Camera::allCameras()) {
        if (c == main) {
            after = true;
            continue;
        }
        if (!after || c->targetTexture) continue;
        std::vector<Rect> rest;
        for (const Rect& r : clips) Subtract(r, gui(c->pixelRect()), rest);
        // Each camera is cut from what the previous ones left. One that covers the whole view
        // leaves no clips.
        clips = std::move(rest);
    }
    return clips;
}

}  // namespace

void InterfaceRenderer::DrawTextured(const Rect& rect, unsigned texture, const Rect& uv, Color color) {
    if (rect.width <= 0.0f || rect.height <= 0.0f) return;
    list_->AddImage(ToImTexture(texture), Min(rect), Max(rect), UvTopLeft(uv), UvBottomRight(uv), ToImColor(color));
}

void InterfaceRenderer::DrawSprite(const Rect& rect, const Sprite* sprite, Color color, bool preserveAspect) {
    // An image without a sprite is a plain rectangle in its colour, filling the whole rect
    // whatever preserveAspect says.
    if (!sprite) {
        list_->AddRectFilled(Min(rect), Max(rect), ToImColor(color));
        return;
    }
    Rect r = rect;
    // The size checks keep both divisions below away from zero; a degenerate sprite or rect is
    // passed on unfitted.
    if (preserveAspect && sprite->rect.width > 0.0f && sprite->rect.height > 0.0f && rect.height > 0.0f) {
        const float aspect = sprite->rect.width / sprite->rect.height;
        // The sprite is fitted inside the rect and centred along the axis with room to spare. A 32
        // x 16 sprite has aspect 2: in a 300 x 100 rect the width becomes 200 with 50 free on each
        // side, and in a 100 x 100 rect the height becomes 50 with 25 above and below.
        if (rect.width / rect.height > aspect) {
            r.width = rect.height * aspect;
            r.x = rect.x + (rect.width - r.width) * 0.5f;
        } else {
            r.height = rect.width / aspect;
            r.y = rect.y + (rect.height - r.height) * 0.5f;
        }
    }
    DrawTextured(r, textures_(sprite->texture), sprite->uvRect(), color);
}

void InterfaceRenderer::DrawFilled(const Rect& rect, unsigned texture, const Rect& uv, Color color, int method,
                                   int origin, float amount) {
    amount = std::clamp(amount, 0.0f, 1.0f);
    if (amount <= 0.0f) return;
    // Any method other than these two takes the radial path, where `origin` is not used.
    if (method == static_cast<int>(FillMethod::Horizontal) || method == static_cast<int>(FillMethod::Vertical)) {
        Rect r = rect, t = uv;
        if (method == static_cast<int>(FillMethod::Horizontal)) {
            // Rect and uv shrink by the same share, so the picture is uncovered bit by bit rather
            // than squeezed.
            r.width *= amount;
            t.width *= amount;
            // Filling from the right moves both by the part left out. With width 200, amount 0.25
            // and a full uv, the piece is 50 wide, starts 150 in, and samples u from 0.75 to 1.
            if (origin == 1) {
                r.x = rect.x + rect.width - r.width;
                t.x = uv.x + uv.width - t.width;
            }
        } else {
            r.height *= amount;
            t.height *= amount;
            // Screen y runs down and v runs up, so only one of the two has to move. From the top,
            // the rect stays put and the uv shifts to the high v; from the bottom, the rect shifts
            // down and the uv already starts at the low v.
            if (origin == 1) {
                t.y = uv.y + uv.height - t.height;   // from the top
            } else {
                r.y = rect.y + rect.height - r.height;   // from the bottom
            }
        }
        DrawTextured(r, texture, t, color);
        return;
    }
    // Radial: a fan clockwise from the top, each point's uv taken from its place in the rect.
    const ImVec2 c(rect.x + rect.width * 0.5f, rect.y + rect.height * 0.5f);
    // A full turn has 64 triangles and a quarter 16, which keeps the angular step about the same
    // at any amount. The minimum of 3 applies to slivers.
    const int segments = std::max(3, static_cast<int>(std::ceil(64.0f * amount)));
    auto uv_at = [&](ImVec2 p) {
        const float fx = (p.x - rect.x) / rect.width, fy = (p.y - rect.y) / rect.height;
        // fy counts down from the top of the rect, hence the flip to reach v.
        return ImVec2(uv.x + fx * uv.width, uv.y + (1.0f - fy) * uv.height);
    };
    auto point_at = [&](float turn) {
        // A ray from the centre at `turn` (0 top, clockwise) meeting the rect's border.
        const float a = turn * 2.0f * 3.14159265f;
        const float dx = std::sin(a), dy = -std::cos(a);
        // How far the ray may go before it meets a vertical side (sx) or a horizontal one (sy);
        // the nearer one wins. In a 100 x 50 rect, turn 0 has dx = 0, so sx is FLT_MAX, sy is 25
        // and the point is the middle of the top edge. A quarter turn gives 50 and the middle of
        // the right edge. The threshold avoids dividing by a near-zero component.
        const float sx = std::abs(dx) > 1e-6f ? rect.width * 0.5f / std::abs(dx) : FLT_MAX;
        const float sy = std::abs(dy) > 1e-6f ? rect.height * 0.5f / std::abs(dy) : FLT_MAX;
        const float s = std::min(sx, sy);
        return ImVec2(c.x + dx * s, c.y + dy * s);
    };
    const ImU32 col = ToImColor(color);
    // The texture has to be pushed before reserving, since PrimReserve books its elements on the
    // current draw command and a change of texture starts another one.
    list_->PushTextureID(ToImTexture(texture));
    // The PrimWrite calls do not grow the buffers, so this must match the loop exactly: three
    // vertices and three indices per triangle.
    list_->PrimReserve(segments * 3, segments * 3);
    for (int i = 0; i < segments; ++i) {
        const ImVec2 a = point_at(amount * static_cast<float>(i) / segments);
        const ImVec2 b = point_at(amount * static_cast<float>(i + 1) / segments);
        // Read before the vertices are written, because each PrimWriteVtx advances the counter.
        const ImDrawIdx base = static_cast<ImDrawIdx>(list_->_VtxCurrentIdx);
        list_->PrimWriteVtx(c, uv_at(c), col);
        list_->PrimWriteVtx(a, uv_at(a), col);
        list_->PrimWriteVtx(b, uv_at(b), col);
        list_->PrimWriteIdx(base);
        list_->PrimWriteIdx(static_cast<ImDrawIdx>(base + 1));
        list_->PrimWriteIdx(static_cast<ImDrawIdx>(base + 2));
    }
    list_->PopTextureID();
}

void InterfaceRenderer::DrawImageItem(const UIDrawItem& item) {
    const auto* image = static_cast<const Image*>(item.widget);
    const Sprite* sprite = image->sprite.get();
    // Filled images stretch over the whole rect; preserveAspect is honoured only on the DrawSprite
    // path below.
    if (image->type == ImageType::Filled) {
        // Without a sprite the lookup is given null and yields the white texture, so the fill
        // shows as a solid shape in the item's colour.
        const unsigned tex = textures_(sprite ? sprite->texture : nullptr);
        const Rect uv = sprite ? sprite->uvRect() : Rect(0, 0, 1, 1);
        DrawFilled(item.rect, tex, uv, item.color, static_cast<int>(image->fillMethod), image->fillOrigin,
                   image->fillAmount());
        return;
    }
    DrawSprite(item.rect, sprite, item.color, image->preserveAspect);
}

void InterfaceRenderer::DrawText(const Rect& rect, const std::string& text, float fontSize, int anchor, Color color) {
    if (text.empty() || fontSize <= 0.0f) return;
    ImFont* font = ImGui::GetFont();
    // A rect without width means no wrapping. The alignment below then works around rect.x itself:
    // a centred text 40 wide starts at rect.x - 20.
    const float wrap = rect.width > 0.0f ? rect.width : FLT_MAX;
    // Measured with the same wrap width as it is drawn with, so the block's size is right for the
    // alignment. The block moves as a whole, and its lines share one left edge.
    const ImVec2 size = font->CalcTextSizeA(fontSize, FLT_MAX, wrap, text.c_str());
    // Column and row each run 0, 1, 2 and shift the text by none, half or all of the free space.
    // Anchor 5 is column 2, row 1: a text 40 wide in a rect 100 wide starts 60 in, halfway down.
    // Text larger than the rect has negative free space and sticks out.
    const int column = anchor % 3, row = anchor / 3;
    const float x = rect.x + (rect.width - size.x) * 0.5f * static_cast<float>(column);
    const float y = rect.y + (rect.height - size.y) * 0.5f * static_cast<float>(row);
    list_->AddText(font, fontSize, ImVec2(x, y), ToImColor(color), text.c_str(), nullptr, wrap);
}

void InterfaceRenderer::DrawWidgets(const std::vector<UIDrawItem>& items) {
    list_ = ImGui::GetBackgroundDrawList();
    // The callbacks read their depth when the list is drawn, at the end of this frame: the
    // storage must not move until then.
    world_depths_.clear();
    // Each item pushes at most one depth, so this capacity holds them all without a reallocation.
    world_depths_.reserve(items.size());
    // A negative depth marks screen space, and here also that no world run is open.
    float open_depth = -1.0f;
    std::vector<Rect> clips;
    for (const UIDrawItem& item : items) {
        // Neighbouring items of equal depth share one pair of callbacks. Depths -1, 0.5, 0.5, 0.7,
        // -1 record nothing, Begin, nothing, End and Begin, End.
        if (item.depth != open_depth) {
            if (open_depth >= 0.0f) list_->AddCallback(EndWorldDepth, nullptr);
            if (item.depth >= 0.0f) {
                // Worked out on entering world space and kept while one canvas follows another
                // directly.
                if (open_depth < 0.0f) clips = WorldCanvasClips();
                world_depths_.push_back(item.depth);
                list_->AddCallback(BeginWorldDepth, &world_depths_.back());
            }
            open_depth = item.depth;
        }
        if (item.depth < 0.0f) {
            DrawItem(item);
            continue;
        }
        // The item is recorded once per clip. The clips do not overlap, so a translucent widget is
        // not blended twice on any pixel.
        for (const Rect& clip : clips) {
            list_->PushClipRect(Min(clip), Max(clip), true);
            DrawItem(item);
            list_->PopClipRect();
        }
    }
    // A run still open at the end would put whatever is added to the list later under the depth
    // test too.
    if (open_depth >= 0.0f) list_->AddCallback(EndWorldDepth, nullptr);
}

void InterfaceRenderer::DrawItem(const UIDrawItem& item) {
    const Color frame(0.85f, 0.85f, 0.85f, 1.0f);
    const Color ink(0.2f, 0.2f, 0.2f, 1.0f);
    const Rect& r = item.rect;
    // The kind is the only guide to the widget's real type: the static_casts below and in
    // DrawImageItem are unchecked, so an item's kind must match its widget.
    switch (item.kind) {
        case UIDrawKind::Image: DrawImageItem(item); break;
        case UIDrawKind::Text: {
            const auto* t = static_cast<const Text*>(item.widget);
            DrawText(r, t->text, static_cast<float>(t->fontSize) * item.scale, static_cast<int>(t->alignment),
                     item.color);
            break;
        }
        case UIDrawKind::Slider: {
            const auto* s = static_cast<const Slider*>(item.widget);
            // The track takes 30% of the height, centred: a slider 20 high gets a track 6 high,
            // starting 7 down.
            const float track_h = std::max(2.0f, r.height * 0.3f);
            const Rect track(r.x, r.y + (r.height - track_h) * 0.5f, r.width, track_h);
            list_->AddRectFilled(Min(track), Max(track), ToImColor(Color(0.3f, 0.3f, 0.3f, item.color.a)),
                                 track_h * 0.5f);
            const float x = r.x + r.width * s->normalizedValue();
            list_->AddRectFilled(Min(track), ImVec2(x, track.y + track.height), ToImColor(item.color),
                                 track_h * 0.5f);
            // The knob's centre travels the full width, so at either end half of it reaches past
            // the rect.
            list_->AddCircleFilled(ImVec2(x, r.y + r.height * 0.5f), r.height * 0.5f, ToImColor(frame));
            break;
        }
        case UIDrawKind::Toggle:
            list_->AddRectFilled(Min(r), Max(r), ToImColor(item.color));
            list_->AddRect(Min(r), Max(r), ToImColor(ink), 0.0f, 0, std::max(1.0f, item.scale * 2.0f));
            break;
        case UIDrawKind::Dropdown: {
            const auto* d = static_cast<const Dropdown*>(item.widget);
            list_->AddRectFilled(Min(r), Max(r), ToImColor(item.color), 3.0f * item.scale);
            list_->AddRect(Min(r), Max(r), ToImColor(ink), 3.0f * item.scale);
            const float arrow = r.height * 0.25f;
            // Centre of the square at the right end that holds the arrow. At a height of 20,
            // `arrow` is 5 and the triangle is 10 wide and 5.5 high.
            const ImVec2 c(r.x + r.width - r.height * 0.5f, r.y + r.height * 0.5f);
            list_->AddTriangleFilled(ImVec2(c.x - arrow, c.y - arrow * 0.5f), ImVec2(c.x + arrow, c.y - arrow * 0.5f),
                                     ImVec2(c.x, c.y + arrow * 0.6f), ToImColor(ink));
            // With a captionText widget set, the caption is left to it. Otherwise the text loses
            // 1.3 heights of width: 0.3 as left padding and 1.0 for the arrow's square.
            if (!d->captionText)
                DrawText(Rect(r.x + r.height * 0.3f, r.y, r.width - r.height * 1.3f, r.height), d->shownText(),
                         14.0f * item.scale, static_cast<int>(TextAnchor::MiddleLeft), ink);
            break;
        }
        case UIDrawKind::DropdownItem: {
            const Color back = item.selected ? Color(0.75f, 0.85f, 1.0f, 1.0f) : Color::white();
            list_->AddRectFilled(Min(r), Max(r), ToImColor(back * item.color));
            list_->AddRect(Min(r), Max(r), ToImColor(Color(0.6f, 0.6f, 0.6f, 1.0f)));
            DrawText(Rect(r.x + r.height * 0.3f, r.y, r.width - r.height * 0.3f, r.height), item.text,
                     14.0f * item.scale, static_cast<int>(TextAnchor::MiddleLeft), ink);
            break;
        }
        case UIDrawKind::ProgressBar: {
            const auto* bar = static_cast<const ProgressBar*>(item.widget);
            Rect body = r;
            // The portrait sits in a square at the left unless an image widget shows it.
            if (bar->portrait() && !bar->portraitImage) {
                const Rect face(r.x, r.y, r.height, r.height);
                DrawSprite(face, bar->portrait().get(), Color::white(), true);
                // A bar of 200 x 40 leaves a body 160 wide starting at 40, and a fraction of 0.25
                // then fills 40 of it. The max keeps the width from going negative when the rect
                // is narrower than it is high.
                body = Rect(r.x + r.height, r.y, std::max(0.0f, r.width - r.height), r.height);
            }
            list_->AddRectFilled(Min(body), Max(body), ToImColor(bar->backgroundColor * item.color));
            Rect fill = body;
            fill.width *= bar->fraction();
            if (fill.width > 0.0f) list_->AddRectFilled(Min(fill), Max(fill), ToImColor(bar->fillColor * item.color));
            break;
        }
    }
}

void InterfaceRenderer::DrawGui(const GuiFrame& frame) {
    list_ = ImGui::GetBackgroundDrawList();
    const Color box_back(0.1f, 0.1f, 0.1f, 0.75f);
    const Color button_back(0.25f, 0.25f, 0.25f, 0.9f);
    const Color button_active(0.45f, 0.45f, 0.45f, 0.95f);
    const Color edge(0.6f, 0.6f, 0.6f, 1.0f);
    for (const GuiCommand& cmd : frame.commands) {
        const Rect& r = cmd.rect;
        // Each command brings its own clip, intersected with the list's current one. The cases
        // must leave by break, never return, or the PopClipRect after the switch is skipped.
        list_->PushClipRect(Min(cmd.clip), Max(cmd.clip), true);
        const int top_left = static_cast<int>(TextAnchor::UpperLeft);
        const int centre = static_cast<int>(TextAnchor::MiddleCenter);
        const int top_centre = static_cast<int>(TextAnchor::UpperCenter);
        switch (cmd.type) {
            case GuiCommandType::Label:
                DrawText(Rect(r.x + 2.0f, r.y + 1.0f, r.width - 4.0f, r.height - 2.0f), cmd.text, 13.0f, top_left,
                         cmd.color);
                break;
            case GuiCommandType::Box:
                list_->AddRectFilled(Min(r), Max(r), ToImColor(box_back * cmd.color));
                list_->AddRect(Min(r), Max(r), ToImColor(edge * cmd.color));
                DrawText(Rect(r.x + 4.0f, r.y + 4.0f, r.width - 8.0f, r.height - 8.0f), cmd.text, 13.0f, top_centre,
                         cmd.color);
                break;
            case GuiCommandType::Button:
                list_->AddRectFilled(Min(r), Max(r), ToImColor((cmd.active ? button_active : button_back) * cmd.color),
                                     3.0f);
                list_->AddRect(Min(r), Max(r), ToImColor(edge * cmd.color), 3.0f);
                DrawText(r, cmd.text, 13.0f, centre, cmd.color);
                break;
            case GuiCommandType::Texture:
                DrawTextured(r, textures_(cmd.texture), cmd.uv, cmd.color);
                break;
            case GuiCommandType::Window:
                list_->AddRectFilled(Min(r), Max(r), ToImColor(Color(0.08f, 0.08f, 0.1f, 0.9f) * cmd.color), 4.0f);
                // The title strip is painted over the top 18 pixels of the body, so it has to come
                // after the body and before the edge and caption.
                list_->AddRectFilled(Min(r), ImVec2(r.x + r.width, r.y + 18.0f),
                                     ToImColor(Color(0.2f, 0.3f, 0.5f, 1.0f) * cmd.color), 4.0f);
                list_->AddRect(Min(r), Max(r), ToImColor(edge * cmd.color), 4.0f);
                DrawText(Rect(r.x, r.y + 2.0f, r.width, 16.0f), cmd.text, 13.0f, top_centre, cmd.color);
                break;
            case GuiCommandType::ScrollView: {
                // Bars along the axes whose content is larger than the view.
                const float bar = 16.0f;
                const bool wide = cmd.viewRect.width > r.width, tall = cmd.viewRect.height > r.height;
                const Color track(0.15f, 0.15f, 0.15f, 0.8f), thumb(0.55f, 0.55f, 0.55f, 0.9f);
                if (tall) {
                    // With both bars showing, each stops 16 pixels short, so they do not overlap
                    // in the corner.
                    const Rect t(r.x + r.width - bar, r.y, bar, r.height - (wide ? bar : 0.0f));
                    list_->AddRectFilled(Min(t), Max(t), ToImColor(track));
                    const float frac = r.height / cmd.viewRect.height;
                    // The lower bound of 1 keeps the division below from blowing up when the
                    // content is only a fraction of a pixel larger than the view.
                    const float max_scroll = std::max(1.0f, cmd.viewRect.height - r.height);
                    // A view 200 high on content 800 high has frac 0.25 and a thumb of 50.
                    // Scrolled by 300 of 600, it sits 0.5 * (200 - 50) = 75 down. Very long
                    // content still gets a thumb of 16.
                    const float h = std::max(bar, t.height * frac);
                    const float y = t.y + (t.height - h) * std::clamp(cmd.scroll.y / max_scroll, 0.0f, 1.0f);
                    list_->AddRectFilled(ImVec2(t.x + 2.0f, y), ImVec2(t.x + bar - 2.0f, y + h), ToImColor(thumb), 3.0f);
                }
                if (wide) {
                    const Rect t(r.x, r.y + r.height - bar, r.width - (tall ? bar : 0.0f), bar);
                    list_->AddRectFilled(Min(t), Max(t), ToImColor(track));
                    const float frac = r.width / cmd.viewRect.width;
                    const float max_scroll = std::max(1.0f, cmd.viewRect.width - r.width);
                    const float w = std::max(bar, t.width * frac);
                    // The same sum along x, over a track already shortened if the vertical bar
                    // shows.
                    const float x = t.x + (t.width - w) * std::clamp(cmd.scroll.x / max_scroll, 0.0f, 1.0f);
                    list_->AddRectFilled(ImVec2(x, t.y + 2.0f), ImVec2(x + w, t.y + bar - 2.0f), ToImColor(thumb), 3.0f);
                }
                break;
            }
        }
        list_->PopClipRect();
    }
}

void InterfaceRenderer::DrawTouchControls(const TouchControls& controls) {
    if (!controls.shown()) return;
    list_ = ImGui::GetBackgroundDrawList();
    const TouchControls::Layout& l = controls.layout();
    const ImU32 rim = IM_COL32(255, 255, 255, 110), fill = IM_COL32(255, 255, 255, 45);
    const ImU32 pressed = IM_COL32(255, 255, 255, 120);
    const ImVec2 c(l.joystick.center.x, l.joystick.center.y);
    list_->AddCircleFilled(c, l.joystick.radius, fill, 48);
    list_->AddCircle(c, l.joystick.radius, rim, 48, 2.0f);
    // The offset is added to the joystick's centre, so a zero offset draws the knob in the middle.
    const Vector2 k = controls.knobOffset();
    list_->AddCircleFilled(ImVec2(c.x + k.x, c.y + k.y), l.joystick.radius * 0.42f,
                           controls.Held(TouchControls::Part::Joystick) ? pressed : rim, 32);
    struct Labelled {
        const TouchControls::Circle* circle;
        TouchControls::Part part;
        const char* label;
    };
    // The entries point into the layout held by `controls`, so the table is good only within this
    // call.
    const Labelled buttons[] = {{&l.jump, TouchControls::Part::Jump, "Jump"},
                                {&l.action, TouchControls::Part::Action, "Action"},
                                {&l.fire, TouchControls::Part::Throw, "Ball"},
                                {&l.pause, TouchControls::Part::Pause, "II"},
                                {&l.inventory, TouchControls::Part::Inventory, "E"}};
    for (const Labelled& b : buttons) {
        const ImVec2 bc(b.circle->center.x, b.circle->center.y);
        list_->AddCircleFilled(bc, b.circle->radius, controls.Held(b.part) ? pressed : fill, 40);
        list_->AddCircle(bc, b.circle->radius, rim, 40, 2.0f);
        // The label grows with its button: radius 40 gives 18 pixels, and below a radius of about
        // 29 the size stays at 13.
        const float size = std::max(13.0f, b.circle->radius * 0.45f);
        DrawText(Rect(bc.x - b.circle->radius, bc.y - b.circle->radius, b.circle->radius * 2.0f, b.circle->radius * 2.0f),
                 b.label, size, static_cast<int>(TextAnchor::MiddleCenter), Color(1, 1, 1, 0.9f));
    }
}
