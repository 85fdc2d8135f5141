// UISystem.cpp -- widget layout walk, raycasts, pointer dispatch and the GUI pass hooks.
#include "platform/ui/UISystem.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "platform/audio/Audio.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "platform/services/Debug.h"
#include "platform/render/Camera.h"
#include "platform/services/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/GUI.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/WorldCanvasPlacement.h"

namespace {

// Events waiting for GUI passes beyond this are dropped, oldest first (no GUI pass is running).
constexpr size_t kMaxQueuedGuiEvents = 32;

// canvas point q -> scale * q + offset, in canvas units.
struct Affine {
    // The defaults form the identity map, which canvases over the screen start from. There is no
    // rotation term.
    Vector2 scale{1.0f, 1.0f};
    Vector2 offset;
    Vector2 Apply(Vector2 q) const { return {scale.x * q.x + offset.x, scale.y * q.y + offset.y}; }
};

// One shown object and the area it covers after layout and scaling. `obj` is borrowed, so a Walk
// is good only while the scene's objects live; each query builds a new one.
struct Node {
    const GameObject* obj;
    Rect gui;      // GUI pixels
    float scale;   // pixels per canvas unit
    float depth;   // window depth of a world-space canvas's plane; < 0 over the screen
};

// One row of an open list. Rows have no GameObject of their own, so drawing and hits refer to them
// by dropdown and option index.
struct ListEntry {
    Dropdown* dropdown;
    int option;
    Rect gui;
};

struct Walk {
    std::vector<Node> nodes;            // draw order
    std::vector<ListEntry> list;        // open dropdown lists, drawn last
    bool listOpen = false;              // some shown dropdown is open (even with no options)
};

// Which canvases a walk takes: what is drawn takes the world-space ones too; what pointer presses
// and clicks by name may reach takes only those over the screen.
enum class WalkScope { Screen, ScreenAndWorld };

// Lays out the shown widgets for one query. Run picks and orders the canvases, Emit recurses
// through their children, and AddList appends the rows of open dropdowns. scale_ and depth_ belong
// to the canvas being walked and must be set before Emit, which copies them into each node.
class Walker {
public:
    Walker(Vector2 screen, WalkScope scope = WalkScope::Screen) : screen_(screen), scope_(scope) {}

    Walk Run() {
        Walk out;
        if (!Scene::HasCurrent()) return out;
        std::vector<Canvas*> roots, world;
        // Only root canvases start a walk; a nested one is reached by Emit as a child and so is
        // not added twice.
        for (Canvas* c : Scene::Current().FindObjectsOfType<Canvas>())
            if (c->enabled() && c->isRootCanvas()) (c->renderMode == RenderMode::WorldSpace ? world : roots).push_back(c);
        if (scope_ == WalkScope::ScreenAndWorld) EmitWorld(world, out);
        // The highest sortingOrder comes last, so it is drawn on top and is met first by
        // RaycastAt's reverse scan. A stable sort keeps equal orders as they were found.
        std::stable_sort(roots.begin(), roots.end(),
                         [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
        for (Canvas* c : roots) {
            scale_ = c->ScaleFactorFor(screen_);
            // The canvas size in its own units: a 1920 by 1080 screen at factor 2 is laid out as
            // 960 by 540.
            const Rect local(0.0f, 0.0f, screen_.x / scale_, screen_.y / scale_);
            Emit(c->gameObject(), local, Affine(), out);
        }
        // Lists are gathered only from nodes over the screen, so an expanded dropdown on a
        // world-space canvas adds no rows.
        for (const Node& n : out.nodes)
            if (n.depth < 0.0f)
                for (Dropdown* d : n.obj->GetComponents<Dropdown>())
                    if (d->enabled() && d->IsExpanded()) AddList(*d, n.gui, out);
        return out;
    }

private:
    // The main camera's world-space canvases, farthest first, before everything over the screen
    // (they stand in the world, under the screen's widgets).
    void EmitWorld(const std::vector<Canvas*>& canvases, Walk& out) {
        const Camera* camera = Camera::main();
        if (!camera || canvases.empty()) return;
        std::vector<std::pair<const Canvas*, WorldCanvasPlacement>> placed;
        for (const Canvas* c : canvases)
            if (auto p = WorldCanvasPlacement::Of(*c, *camera, screen_.y)) placed.emplace_back(c, *p);
        std::stable_sort(placed.begin(), placed.end(),
                         [](const auto& a, const auto& b) { return a.second.distance > b.second.distance; });
        for (const auto& [canvas, p] : placed) {
            scale_ = p.pixelsPerUnit;
            depth_ = p.depth;
            // Canvas units from the lower-left corner of the placed rectangle.
            Affine map;
            // The placed rectangle has y down, the map has y up. On a screen 1080 high, a bottom
            // edge at 980 with 2 pixels per unit gives an offset of (1080 - 980) / 2 = 50.
            map.offset = Vector2(p.rect.x / scale_, (screen_.y - p.rect.yMax()) / scale_);
            const Rect local(0.0f, 0.0f, canvas->worldCanvasSize.x, canvas->worldCanvasSize.y);
            Emit(canvas->gameObject(), local, map, out);
        }
        // Restored because the screen canvases are walked next, and a negative depth is what marks
        // their nodes as over the screen.
        depth_ = -1.0f;
    }

    // Maps two opposite corners and sorts them, so a negative scale, which mirrors the widget,
    // still gives a positive size. The y flip comes last: on a screen 1080 high, y from 100 to 300
    // becomes top 780 and height 200.
    Rect ToGui(const Rect& canvasRect, const Affine& map) const {
        const Vector2 a = map.Apply(canvasRect.position());
        const Vector2 b = map.Apply(canvasRect.position() + canvasRect.size());
        const float x0 = std::min(a.x, b.x) * scale_, x1 = std::max(a.x, b.x) * scale_;
        const float y0 = std::min(a.y, b.y) * scale_, y1 = std::max(a.y, b.y) * scale_;
        return {x0, screen_.y - y1, x1 - x0, y1 - y0};
    }

    // Adds the object before its children, and the children in order, so children cover their
    // parent and later siblings cover earlier ones. `local` is the object's rectangle before
    // scaling, and `map` gathers the scales on the way down. Layout therefore works on unscaled
    // sizes, and ToGui applies the map at the end.
    void Emit(const GameObject& obj, const Rect& local, const Affine& map, Walk& out) {
        // Fonts scale with the widget: a panel growing into view grows its texts too.
        out.nodes.push_back({&obj, ToGui(local, map), scale_ * std::abs(map.scale.y), depth_});
        for (Transform* child : obj.transform().children()) {
            const GameObject& g = child->gameObject();
            // Skipping an inactive child drops everything below it as well; so does a disabled
            // nested canvas.
            if (!g.activeSelf()) continue;
            if (const Canvas* nested = g.GetComponent<Canvas>(); nested && !nested->enabled()) continue;
            Rect r = local;
            // The centre stands in as the pivot for a child with no RectTransform.
            Vector2 pivot = local.center();
            if (const RectTransform* rt = g.GetComponent<RectTransform>()) {
                const RectLayout l = rt->layout();
                r = l.Resolve(local);
                pivot = l.PivotPoint(local);
            }
            // The child's own scale about its pivot, then the parent's mapping.
            const Vector3 s3 = child->localScale();
            Affine m;
            m.scale = Vector2(map.scale.x * s3.x, map.scale.y * s3.y);
            // The offset pivot - pivot * scale keeps the pivot in place: pivot 50 at scale 2 gives
            // -50, so 50 maps to 50 while 60 maps to 70. Apply then carries that offset through
            // the parent's mapping.
            m.offset = map.Apply(Vector2(pivot.x - pivot.x * s3.x, pivot.y - pivot.y * s3.y));
            Emit(g, r, m, out);
        }
    }

    // Works in GUI pixels, y down, with each row as tall as the dropdown itself.
    void AddList(Dropdown& d, const Rect& r, Walk& out) const {
        out.listOpen = true;
        const int n = static_cast<int>(d.options.size());
        // Below the dropdown, or above it when the screen has no room below and has room above.
        const bool above = r.yMax() + n * r.height > screen_.y && r.y - n * r.height >= 0.0f;
        // A dropdown 40 high at y 1000 with 3 options would end at 1160 on a screen 1080 high, so
        // its list starts at 1000 - 120 = 880. With room on neither side it goes below. Option 0
        // is the top row either way.
        const float top = above ? r.y - n * r.height : r.yMax();
        for (int i = 0; i < n; ++i) out.list.push_back({&d, i, Rect(r.x, top + i * r.height, r.width, r.height)});
    }

    Vector2 screen_;
    WalkScope scope_;
    float scale_ = 1.0f;
    float depth_ = -1.0f;
};

// Tint of each graphic that is the target graphic of a shown control.
std::unordered_map<const Graphic*, Color> StateTints(const Walk& walk) {
    std::unordered_map<const Graphic*, Color> tints;
    // When shown controls share a target graphic, the last one in draw order decides its tint.
    for (const Node& n : walk.nodes)
        for (Selectable* s : n.obj->GetComponents<Selectable>())
            if (s->enabled())
                if (const Graphic* g = s->EffectiveTargetGraphic()) tints[g] = s->StateTint();
    return tints;
}

// Null means the object is not shown in this walk, for instance because it is inactive or on a
// canvas outside the scope. The result points into the walk and must not outlive it.
const Node* FindNode(const Walk& walk, const GameObject& obj) {
    for (const Node& n : walk.nodes)
        if (n.obj == &obj) return &n;
    return nullptr;
}

}  // namespace

// What a raycast found. Exactly one of graphic, dropdown and blocker is set, and `option` has
// meaning only with `dropdown`.
struct UISystem::Hit {
    Graphic* graphic = nullptr;              // a widget graphic was hit
    Dropdown* dropdown = nullptr;            // or an entry of an open list
    int option = -1;
    bool blocker = false;                    // or the screen while a list is open
};

UISystem::UISystem() = default;
UISystem::~UISystem() = default;

UISystem* UISystem::Find() { return Engine::HasCurrent() ? Engine::Current().GetSystem<UISystem>() : nullptr; }

// A size given to SetScreenSize takes the place of Screen's for layout, raycasts and the y flip
// alike.
Vector2 UISystem::screenSize() const {
    return screen_size_ ? *screen_size_ : Vector2(static_cast<float>(Screen::width), static_cast<float>(Screen::height));
}
void UISystem::SetScreenSize(Vector2 size) { screen_size_ = size; }

void UISystem::SetPointerSource(std::function<PointerSample()> source) { pointer_source_ = std::move(source); }

// Flips y between the pointer's lower-left origin and the GUI's top-left one: on a screen 1080
// high, y 80 becomes 1000.
Vector2 UISystem::ToGui(Vector2 p) const { return {p.x, screenSize().y - p.y}; }

// --- drawing ---

std::vector<UIDrawItem> UISystem::CollectDrawList() const {
    const Walk walk = Walker(screenSize(), WalkScope::ScreenAndWorld).Run();
    // Gathered over the whole walk beforehand, since a control may come later in draw order than
    // the graphic it tints.
    const auto tints = StateTints(walk);
    auto tint_of = [&tints](const Graphic* g) {
        auto it = tints.find(g);
        return it == tints.end() ? Color::white() : it->second;
    };
    std::vector<UIDrawItem> items;
    for (const Node& n : walk.nodes) {
        // An object with several drawable components gives one item for each, in component order
        // and with the same rectangle.
        for (const auto& owned : n.obj->components()) {
            const Component* c = owned.get();
            if (!c->enabled()) continue;
            UIDrawItem item;
            item.widget = c;
            item.rect = n.gui;
            item.scale = n.scale;
            item.depth = n.depth;
            if (auto* image = dynamic_cast<const Image*>(c)) {
                item.kind = UIDrawKind::Image;
                item.color = image->color * tint_of(image);
            } else if (auto* text = dynamic_cast<const Text*>(c)) {
                item.kind = UIDrawKind::Text;
                item.color = text->color * tint_of(text);
                item.text = text->text;
            } else if (auto* slider = dynamic_cast<const Slider*>(c)) {
                item.kind = UIDrawKind::Slider;
                // Controls take their own state tint directly; the tint map is keyed by graphic
                // and has no entry for them.
                item.color = slider->StateTint();
            } else if (auto* toggle = dynamic_cast<const Toggle*>(c)) {
                item.kind = UIDrawKind::Toggle;
                item.color = toggle->StateTint();
                item.selected = toggle->isOn();
            } else if (auto* dropdown = dynamic_cast<const Dropdown*>(c)) {
                item.kind = UIDrawKind::Dropdown;
                item.color = dropdown->StateTint();
                item.text = dropdown->shownText();
                item.option = dropdown->value();
            } else if (dynamic_cast<const ProgressBar*>(c)) {
                item.kind = UIDrawKind::ProgressBar;
            } else {
                // Components with nothing to draw, such as RectTransform, give no item.
                continue;
            }
            items.push_back(std::move(item));
        }
    }
    for (const ListEntry& e : walk.list) {
        UIDrawItem item;
        item.kind = UIDrawKind::DropdownItem;
        item.widget = e.dropdown;
        item.rect = e.gui;
        item.option = e.option;
        item.text = e.dropdown->options[static_cast<size_t>(e.option)];
        item.selected = e.option == e.dropdown->value();
        // Rows have no node, so their font scale comes from the dropdown's.
        if (const Node* n = FindNode(walk, e.dropdown->gameObject())) item.scale = n->scale;
        items.push_back(std::move(item));
    }
    return items;
}

// Includes world-space canvases, so it also answers for widgets that RaycastAt cannot hit. An
// object that is not shown gives nullopt.
std::optional<Rect> UISystem::ScreenRectOf(const GameObject& obj) const {
    const Walk walk = Walker(screenSize(), WalkScope::ScreenAndWorld).Run();
    if (const Node* n = FindNode(walk, obj)) return n->gui;
    return std::nullopt;
}

// --- raycasts ---

std::optional<UISystem::Hit> UISystem::RaycastAt(Vector2 guiPoint) const {
    const Walk walk = Walker(screenSize()).Run();
    if (walk.listOpen) {
        // An open list sits over everything; the rest of the screen only closes it.
        for (const ListEntry& e : walk.list)
            if (e.gui.Contains(guiPoint)) return Hit{nullptr, e.dropdown, e.option, false};
        return Hit{nullptr, nullptr, -1, true};
    }
    // Reversed draw order lets the topmost graphic win. One that is disabled or has raycastTarget
    // off lets the point through to whatever lies beneath.
    for (auto n = walk.nodes.rbegin(); n != walk.nodes.rend(); ++n) {
        if (!n->gui.Contains(guiPoint)) continue;
        const auto graphics = n->obj->GetComponents<Graphic>();
        for (auto g = graphics.rbegin(); g != graphics.rend(); ++g)
            if ((*g)->enabled() && (*g)->raycastTarget) return Hit{*g, nullptr, -1, false};
    }
    return std::nullopt;
}

// Climbs from the graphic towards its root canvas, so a label inside a button leads to the button.
// A control that is active but not interactable is still returned, which keeps the press from
// reaching a control further up.
Selectable* UISystem::HandlerOf(const Graphic& graphic) const {
    for (Transform* t = &graphic.transform(); t; t = t->parent()) {
        const GameObject& g = t->gameObject();
        for (Selectable* s : g.GetComponents<Selectable>())
            if (s->isActiveAndEnabled()) return s;
        // Tested after the object's own controls, so a control on the root canvas object itself
        // still counts.
        if (const Canvas* c = g.GetComponent<Canvas>(); c && c->isRootCanvas()) break;
    }
    return nullptr;
}

bool UISystem::IsPointerOverUI(Vector2 screenPoint) const { return RaycastAt(ToGui(screenPoint)).has_value(); }

bool UISystem::IsPointerOverInterface(Vector2 screenPoint) const {
    if (IsPointerOverUI(screenPoint)) return true;
    const Vector2 gui = ToGui(screenPoint);
    // Windows are known only from the commands of the last finished GUI pass, which EndGUI keeps.
    for (const GuiCommand& c : last_gui_frame_.commands)
        if (c.type == GuiCommandType::Window && c.rect.Contains(gui)) return true;
    return false;
}

// --- pointer dispatch ---

namespace {
PointerEventData MakeData(Vector2 screen, Vector2 press, Vector2 gui, const std::optional<Rect>& rect) {
    PointerEventData d;
    d.position = screen;
    d.pressPosition = press;
    d.guiPosition = gui;
    d.widgetRect = rect.value_or(Rect());
    return d;
}

void CloseOpenLists() {
    if (!Scene::HasCurrent()) return;
    for (Dropdown* d : Scene::Current().FindObjectsOfType<Dropdown>(true)) d->Hide();
}
}  // namespace

// Begins a press. It forgets the previous one, then records either a control in pressed_ or a list
// row in pressed_item_of_, for DragTo and ReleaseAt to pick up.
void UISystem::PressAt(Vector2 screenPoint) {
    if (Selectable* old = pressed_.get()) old->pressed_ = false;
    pressed_.reset();
    pressed_item_of_.reset();
    pressed_item_ = -1;
    press_position_ = screenPoint;

    const Vector2 gui = ToGui(screenPoint);
    const std::optional<Hit> hit = RaycastAt(gui);
    if (!hit) return;
    if (hit->blocker) {
        // Closing the list uses up the press; the widget under the pointer gets nothing.
        CloseOpenLists();
        return;
    }
    if (hit->dropdown) {
        // Only remembered here; ReleaseAt makes the choice if the pointer lifts over the same row.
        pressed_item_of_ = hit->dropdown;
        pressed_item_ = hit->option;
        return;
    }
    Selectable* handler = HandlerOf(*hit->graphic);
    // A graphic with no control above it swallows the press.
    if (!handler) return;
    // Recorded even when the control is not interactable, so ClickAt can report it as the taker.
    // Its own pressed_ flag then stays false, and ReleaseAt sends it nothing.
    pressed_ = handler;
    if (handler->IsInteractable()) {
        handler->pressed_ = true;
        handler->OnPointerDown(MakeData(screenPoint, press_position_, gui, ScreenRectOf(handler->gameObject())));
    }
}

void UISystem::DragTo(Vector2 screenPoint) {
    // No raycast is made, so the control that took the press keeps receiving drags after the
    // pointer leaves its rectangle.
    Selectable* s = pressed_.get();
    if (!s || !s->IsInteractable()) return;
    s->OnDrag(MakeData(screenPoint, press_position_, ToGui(screenPoint), ScreenRectOf(s->gameObject())));
}

// Ends a press. The pressed state is copied and cleared before any control is called, so a press
// begun inside a callback is not wiped out afterwards.
void UISystem::ReleaseAt(Vector2 screenPoint) {
    const Vector2 gui = ToGui(screenPoint);
    Ref<Selectable> pressed = pressed_;
    Ref<Dropdown> item_of = pressed_item_of_;
    const int item = pressed_item_;
    pressed_.reset();
    pressed_item_of_.reset();
    pressed_item_ = -1;

    if (Dropdown* d = item_of.get()) {
        const std::optional<Hit> hit = RaycastAt(gui);
        // Lifting over another row, or off the list, chooses nothing and leaves the list open.
        if (hit && hit->dropdown == d && hit->option == item) {
            d->Hide();
            d->SetValue(item);
        }
        return;
    }
    Selectable* s = pressed.get();
    if (!s) return;
    // False when the control was not interactable at the press; becoming interactable before the
    // release does not earn it a click.
    const bool was_down = s->pressed_;
    s->pressed_ = false;
    if (!was_down || !s->IsInteractable()) return;
    const PointerEventData data = MakeData(screenPoint, press_position_, gui, ScreenRectOf(s->gameObject()));
    s->OnPointerUp(data);
    // Cast after OnPointerUp, which may have changed what lies under the pointer. The graphic may
    // differ from the one pressed, as when sliding from a button's frame to its label, so long as
    // both lead to the same control.
    const std::optional<Hit> hit = RaycastAt(gui);
    if (hit && hit->graphic && HandlerOf(*hit->graphic) == s && s->IsInteractable()) s->OnPointerClick(data);
}

// Drops the press without OnPointerUp or a click, and leaves any open list as it is.
void UISystem::CancelPress() {
    if (Selectable* s = pressed_.get()) s->pressed_ = false;
    pressed_.reset();
    pressed_item_of_.reset();
    pressed_item_ = -1;
}

// Turns successive samples into events by comparing each with the one before: going down presses,
// moving while down drags, and going up releases or cancels. Widgets are served first, then the
// same change is queued for the GUI passes.
void UISystem::ProcessPointer(const PointerSample& now) {
    const PointerSample before = last_pointer_;
    if (now.down && !before.down)
        PressAt(now.position);
    else if (now.down && before.down && now.position != before.position)
        DragTo(now.position);
    else if (!now.down && before.down && now.canceled)
        CancelPress();
    else if (!now.down && before.down)
        ReleaseAt(now.position);
    // A canceled press still queues a MouseUp here, so GUI code sees its press end.
    QueueGuiEvents(before, now);
    last_pointer_ = now;
}

// Clicks without a raycast, so a button covered by another widget still works, but it must be
// shown on a canvas over the screen. False means nothing was invoked.
bool UISystem::Click(Button& button) {
    const Walk walk = Walker(screenSize()).Run();
    if (!FindNode(walk, button.gameObject()) || !button.enabled() || !button.IsInteractable()) return false;
    Audio::PlayClick();
    button.onClick.Invoke();
    return true;
}

// Clicks the first control of that name which is interactable and shown, passing over hidden
// namesakes. It sends OnPointerClick alone, with default event data, so no press or release is
// seen and covering widgets do not matter.
Selectable* UISystem::ClickNamed(std::string_view name) {
    Scene* scene = Engine::HasCurrent() ? Engine::Current().scenes().active() : nullptr;
    if (scene) {
        const Walk walk = Walker(screenSize()).Run();
        for (Selectable* control : scene->FindObjectsOfType<Selectable>()) {
            if (control->gameObject().name != name || !control->IsInteractable()) continue;
            if (!FindNode(walk, control->gameObject())) continue;
            PointerEventData data;
            control->OnPointerClick(data);
            return control;
        }
    }
    Debug::LogWarning("input script: no shown control named \"" + std::string(name) + "\" to click");
    return nullptr;
}

Selectable* UISystem::ClickAt(Vector2 screenPoint) {
    PressAt(screenPoint);
    // Read between the two calls because ReleaseAt clears both fields. Null means no control or
    // row took the press, as when it only closed a list.
    Selectable* taker = pressed_.get();
    if (!taker) taker = pressed_item_of_.get();
    ReleaseAt(screenPoint);
    return taker;
}

// --- the frame ---

void UISystem::QueueGuiEvents(const PointerSample& before, const PointerSample& now) {
    auto push = [this](EventType type, Vector2 screen, Vector2 delta) {
        Event e;
        e.type = type;
        e.mousePosition = ToGui(screen);
        e.button = 0;
        e.delta = delta;
        if (gui_events_.size() >= kMaxQueuedGuiEvents) gui_events_.erase(gui_events_.begin());
        gui_events_.push_back(e);
    };
    if (now.down && !before.down) push(EventType::MouseDown, now.position, Vector2());
    else if (now.down && now.position != before.position) {
        // GUI y runs down: a pointer moving up on the screen drags by a negative y.
        const Vector2 d = now.position - before.position;
        push(EventType::MouseDrag, now.position, Vector2(d.x, -d.y));
    } else if (!now.down && before.down) push(EventType::MouseUp, now.position, Vector2());
    // Separate from the chain above, so one sample can queue both a button event and a wheel
    // event. The wheel delta goes through as sampled, without the y flip.
    if (now.wheel.x != 0.0f || now.wheel.y != 0.0f) push(EventType::ScrollWheel, now.position, now.wheel);
}

// Builds the sample from the first touch when there is one, and from the mouse otherwise.
void UISystem::SampleInput() {
    PointerSample s;
    s.wheel = pending_wheel_;
    // Cleared once taken, so a wheel step is not sent again next frame.
    pending_wheel_ = Vector2();
    if (Input::touchCount() > 0) {
        const Touch t = Input::GetTouch(0);
        s.position = t.position;
        // Ended and Canceled both count as up; the canceled flag then makes ProcessPointer drop
        // the press instead of releasing it.
        s.down = t.phase == TouchPhase::Began || t.phase == TouchPhase::Moved || t.phase == TouchPhase::Stationary;
        s.canceled = t.phase == TouchPhase::Canceled;
        ProcessPointer(s);
        return;
    }
    const Vector3 m = Input::mousePosition();
    s.position = Vector2(m.x, m.y);
    s.down = Input::GetMouseButton(0);
    // Pressed and released within this frame: the press, then the release.
    if (s.down && Input::GetMouseButtonUp(0)) {
        // A single sample could not show both edges: with the button reported up, a press and
        // release within one frame would go unnoticed.
        ProcessPointer(s);
        s.down = false;
        // The press sample already carried the wheel; a second copy would scroll twice.
        s.wheel = Vector2();
    }
    ProcessPointer(s);
}

// Runs the frame's pointer step: samples, dispatches, makes the clicks asked for by name, and
// lastly claims the pointer. The claim is tested last, so it sees the interface as those clicks
// left it.
void UISystem::BeginFrame() {
    if (pointer_source_) {
        PointerSample s = pointer_source_();
        s.wheel += pending_wheel_;
        pending_wheel_ = Vector2();
        ProcessPointer(s);
    } else {
        SampleInput();
    }
    // Tell the game, through the input layer, that a click here belongs to the interface.
    if (InputSystem* input = InputSystem::Current()) {
        for (const std::string& name : input->widgetClicks()) ClickNamed(name);
        const Vector3 mouse = Input::mousePosition();
        if (IsPointerOverInterface(Vector2(mouse.x, mouse.y))) input->TakePointer();
    }
}

// Each pass handles one event, the oldest in the queue, or Repaint when none waits. Two queued
// events therefore take two passes, and the third repaints.
void UISystem::BeginGUI() {
    Event e;
    if (!gui_events_.empty()) {
        e = gui_events_.front();
        gui_events_.erase(gui_events_.begin());
    } else {
        e.type = EventType::Repaint;
        e.mousePosition = ToGui(last_pointer_.position);
    }
    gui_.BeginPass(screenSize(), e);
}

// Kept until the next pass ends, for IsPointerOverInterface to look up its windows.
void UISystem::EndGUI() { last_gui_frame_ = gui_.EndPass(); }

// Keeps a press or queued event of the old scene from reaching the next one. last_pointer_ is left
// alone, so a button held across the change does not count as a new press.
void UISystem::BeforeSceneUnload() {
    CancelPress();
    gui_events_.clear();
}
