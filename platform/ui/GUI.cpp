// GUI.cpp -- the static immediate-mode calls, forwarded to the open pass.
#include "platform/ui/GUI.h"

#include "platform/ui/GuiContext.h"

namespace {
void RecordPlain(GuiCommandType type, const Rect& rect, const std::string& text) {
    GuiContext* ctx = GuiContext::Current();
    // Outside a pass there is no frame to record into, so labels and boxes are dropped without an
    // error.
    if (!ctx) return;
    GuiCommand c;
    c.type = type;
    c.rect = rect;
    c.text = text;
    ctx->Record(std::move(c));
}
}  // namespace

Rect GUI::Window(int id, const Rect& rect, const WindowFunction& function, const std::string& title) {
    // Outside a pass the window function is not called at all, so side effects inside it do not
    // happen either; the caller still gets its rectangle back.
    if (GuiContext* ctx = GuiContext::Current()) ctx->RunWindow(id, rect, function, title);
    return rect;
}

void GUI::Label(const Rect& rect, const std::string& text) { RecordPlain(GuiCommandType::Label, rect, text); }

void GUI::Box(const Rect& rect, const std::string& text) { RecordPlain(GuiCommandType::Box, rect, text); }

bool GUI::Button(const Rect& rect, const std::string& text) {
    GuiContext* ctx = GuiContext::Current();
    return ctx ? ctx->Button(rect, text) : false;
}

bool GUI::Hover(const Rect& rect) {
    const GuiContext* ctx = GuiContext::Current();
    return ctx && ctx->Hover(rect);
}

Vector2 GUI::BeginScrollView(const Rect& position, Vector2 scroll, const Rect& viewRect) {
    GuiContext* ctx = GuiContext::Current();
    // Handing back the given scroll outside a pass lets callers store the result unconditionally
    // without losing their position.
    return ctx ? ctx->BeginScrollView(position, scroll, viewRect) : scroll;
}

void GUI::EndScrollView() {
    if (GuiContext* ctx = GuiContext::Current()) ctx->EndScrollView();
}

void GUI::DrawTexture(const Rect& rect, const std::shared_ptr<Texture2D>& texture) {
    // The unit rectangle covers the whole texture in normalised coordinates, so a plain draw is
    // the atlas draw with a single full-size tile.
    DrawTextureWithTexCoords(rect, texture, Rect(0.0f, 0.0f, 1.0f, 1.0f));
}

void GUI::DrawTextureWithTexCoords(const Rect& rect, const std::shared_ptr<Texture2D>& texture, const Rect& uv) {
    GuiContext* ctx = GuiContext::Current();
    // A null texture records no command, so callers may pass one that is not there yet.
    if (!ctx || !texture) return;
    GuiCommand c;
    c.type = GuiCommandType::Texture;
    c.rect = rect;
    c.texture = texture;
    c.uv = uv;
    ctx->Record(std::move(c));
}
