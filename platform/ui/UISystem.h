// UISystem.h -- drives the widgets each frame: pointer dispatch, layout, draw list, the GUI pass.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "platform/core/EngineSystem.h"
#include "platform/core/Object.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/ui/GuiContext.h"
#include "platform/ui/GuiFrame.h"
#include "platform/ui/UIDrawItem.h"

class Button;
class Canvas;
class GameObject;
class Graphic;
class Selectable;
class Dropdown;

// The pointer as the UI sees it in one frame: the primary mouse button or the primary touch.
struct PointerSample {
    bool down = false;
    // Screen pixels, origin at the lower-left corner, y up (as touches are reported).
    Vector2 position;
    // Wheel steps this frame; y > 0 scrolls content down.
    Vector2 wheel;
    // With down false: the press ended without a release (a cancelled touch) and clicks nothing.
    bool canceled = false;
};

// Coordinates: screen points (pointer, ClickAt, IsPointerOverUI) have their origin at the
// lower-left corner with y up; rectangles handed out for drawing (draw items, GUI) are in GUI
// pixels, origin top-left, y down.
//
// Each frame, in BeginFrame, the pointer is read once: a press picks the top-most shown graphic
// with raycastTarget under it and the control above that graphic (see Graphic.h); dragging moves a
// pressed slider; a release over the same control clicks it (button, toggle, dropdown, dropdown
// entry). A press that went down elsewhere never clicks. Add the system after the input system so
// that it reads this frame's input.
class UISystem : public EngineSystem {
public:
    UISystem();
    ~UISystem() override;

    // The system of the running engine, or null.
    static UISystem* Find();

    // Default: the screen's size (Screen::width x Screen::height; 1280x720 headless).
    Vector2 screenSize() const;
    void SetScreenSize(Vector2 size);

    // Replaces where the pointer is read from. By default it is the input facade: the primary
    // touch while a finger is reported, else mouse button 0 (a press and release within one frame
    // counts as both). The facade has no wheel; a source set here may report one.
    void SetPointerSource(std::function<PointerSample()> source);
    // Dispatches one pointer sample at once, as BeginFrame does with the source's.
    void ProcessPointer(const PointerSample& sample);
    // Wheel steps seen by the window since the last frame; added to the next frame's sample.
    void AddWheel(Vector2 steps) { pending_wheel_ += steps; }

    // --- programmatic input for tests and the headless runner ---
    // Clicks `button` as a press and release over it would: runs onClick when the button is shown
    // and interactable. Returns whether it ran.
    bool Click(Button& button);
    // A press and release at `screenPoint`; returns the control that took it (null when none did,
    // also when a graphic without a control swallowed it). A non-interactable control takes the
    // click and does nothing.
    Selectable* ClickAt(Vector2 screenPoint);
    // Clicks the control (button, toggle, dropdown) on the shown object named `name`, the first in
    // creation order when several are shown; returns it, or null when no shown, interactable
    // control has that name (logged as a warning). The headless runner's `click` script steps.
    Selectable* ClickNamed(std::string_view name);
    // Whether a shown widget that stops the pointer lies under `screenPoint`, or an open dropdown
    // list does; game input ignores such touches.
    bool IsPointerOverUI(Vector2 screenPoint) const;
    bool IsPointerOverUI() const { return IsPointerOverUI(last_pointer_.position); }
    // Over a widget that catches presses, or over an immediate-mode window of the last GUI pass:
    // game code that acts on raw clicks (editing the world) asks this first, so that a click on
    // a panel or a window does not also act behind it.
    bool IsPointerOverInterface(Vector2 screenPoint) const;
    bool IsPointerOverInterface() const { return IsPointerOverInterface(last_pointer_.position); }

    // --- drawing ---
    // Every shown widget: first the world-space canvases the main camera sees, farthest first,
    // then the root canvases over the screen in sorting order; widgets in hierarchy order (a
    // parent before its children), an open dropdown's list last. Pointer presses, ClickAt,
    // ClickNamed and IsPointerOverUI never reach a world-space canvas.
    std::vector<UIDrawItem> CollectDrawList() const;
    // A widget object's rectangle, when it is under a canvas that is drawn (GUI pixels); on a
    // world-space canvas, where the main camera shows it this frame.
    std::optional<Rect> ScreenRectOf(const GameObject& obj) const;
    // The immediate-mode commands of the last finished frame, set in EndGUI (a system added after
    // this one reads the current frame's there). Each frame's GUI pass gets one pointer event:
    // presses, drags, releases and wheel steps queue and go out one per pass, Repaint otherwise.
    const GuiFrame& lastGuiFrame() const { return last_gui_frame_; }
    GuiContext& gui() { return gui_; }

    // --- EngineSystem ---
    void BeginFrame() override;
    void BeginGUI() override;
    void EndGUI() override;
    void BeforeSceneUnload() override;

private:
    struct Hit;
    std::optional<Hit> RaycastAt(Vector2 guiPoint) const;
    Selectable* HandlerOf(const Graphic& graphic) const;
    void PressAt(Vector2 screenPoint);
    void DragTo(Vector2 screenPoint);
    void ReleaseAt(Vector2 screenPoint);
    void CancelPress();
    void SampleInput();
    Vector2 ToGui(Vector2 screenPoint) const;
    void QueueGuiEvents(const PointerSample& previous, const PointerSample& now);

    std::function<PointerSample()> pointer_source_;
    std::optional<Vector2> screen_size_;
    PointerSample last_pointer_;
    Vector2 pending_wheel_;

    // The press in progress.
    Ref<Selectable> pressed_;
    Ref<Dropdown> pressed_item_of_;   // the dropdown whose list entry was pressed
    int pressed_item_ = -1;
    Vector2 press_position_;

    GuiContext gui_;
    std::vector<Event> gui_events_;   // waiting for the next GUI passes, one per pass
    GuiFrame last_gui_frame_;
};
