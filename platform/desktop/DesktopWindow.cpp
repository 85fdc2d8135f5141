// DesktopWindow.cpp -- window, context, event pump and the frame loop.
#include "platform/desktop/DesktopWindow.h"

#include <SDL.h>

#include <cstdlib>
#include <cstring>

#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/desktop/AdvertCardView.h"
#include "platform/desktop/AppLifecycle.h"
#include "platform/desktop/DebugOverlay.h"
#include "platform/desktop/DesktopInput.h"
#include "platform/desktop/DesktopSystem.h"
#include "platform/desktop/Gl.h"
#include "platform/desktop/GlDialect.h"
#include "platform/desktop/ImGuiLayer.h"
#include "platform/desktop/InterfaceRenderer.h"
#include "platform/desktop/KeyMap.h"
#include "platform/desktop/SceneRenderer.h"
#include "platform/desktop/TouchControls.h"
#include "platform/input/Cursor.h"
#include "platform/input/InputSystem.h"
#include "platform/render/Camera.h"
#include "platform/services/AdvertsSystem.h"
#include "platform/services/Screen.h"
#include "platform/ui/UISystem.h"

namespace {

// The counter starts at an arbitrary point, so only differences between two readings mean
// anything.
double NowSeconds() {
    return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
}

// These drivers can start without a desktop to show a window on, so a successful SDL start alone
// does not prove that there is a display. A null name is not counted as one of them; the caller
// tests for null itself.
bool IsFallbackDriver(const char* name) {
    return name && (std::strcmp(name, "offscreen") == 0 || std::strcmp(name, "dummy") == 0 ||
                    std::strcmp(name, "evdev") == 0);
}

}  // namespace

// Probes by starting SDL video and looking at the driver it chose. A driver named in
// SDL_VIDEODRIVER is accepted even if it is a fallback, as the user asked for it; an empty value
// counts as unset. Video is shut down again only if this call started it, so an open window is not
// disturbed.
bool DesktopWindow::DisplayAvailable() {
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    const bool was_on = SDL_WasInit(SDL_INIT_VIDEO) != 0;
    if (!was_on && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    const char* driver = SDL_GetCurrentVideoDriver();
    // Decided before the shutdown below, because the driver name belongs to SDL.
    const bool ok = driver && ((asked && *asked) || !IsFallbackDriver(driver));
    if (!was_on) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return ok;
}

// The slot holds this window's address and is shared with each DesktopSystem the window adds. The
// destructor nulls the slot, so a system that outlives the window finds null instead of a dangling
// pointer.
DesktopWindow::DesktopWindow() : self_(std::make_shared<DesktopWindow*>(this)) {}

DesktopWindow::~DesktopWindow() {
    Close();
    *self_ = nullptr;
}

// Builds in order of dependence: SDL, window, GL context, ImGui, renderer, interface, input. A
// failure after SDL has started records error_ and calls Close, which undoes whatever was reached.
// If a window is already open, the call succeeds and the new options are ignored.
bool DesktopWindow::Open(const WindowOptions& options) {
    if (window_) return true;
    options_ = options;
    error_.clear();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error_ = std::string("cannot start SDL video: ") + SDL_GetError();
        return false;
    }
    sdl_video_ = true;
    // Game controllers are optional: a machine without joystick support still gets a window.
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);

    // SDL reads the GL attributes when it creates the window and context, so they must all be set
    // before SDL_CreateWindow.
    RequestGlContext(options_.dialect);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);   // nothing draws with stencil

    // No high-density request: drawable pixels and window points stay the same, so the GUI's
    // pixel coordinates, ImGui's and the pointer's all agree.
    Uint32 flags = SDL_WINDOW_OPENGL;
    if (options_.resizable) flags |= SDL_WINDOW_RESIZABLE;
    // The desktop kind of fullscreen keeps the current display mode, so the drawable may differ
    // from the width and height asked for.
    if (options_.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ = SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               options_.width, options_.height, flags);
    if (!window_) {
        error_ = std::string("cannot open a window: ") + SDL_GetError();
        Close();
        return false;
    }
    fullscreen_ = options_.fullscreen;
    gl_context_ = SDL_GL_CreateContext(window_);
    if (!gl_context_) {
        error_ = std::string("cannot create an ") + GlDialectName(options_.dialect) + " context: " + SDL_GetError();
        Close();
        return false;
    }
    // The dialect check, ImGui and the renderer below all need a current context.
    SDL_GL_MakeCurrent(window_, gl_context_);
    SDL_GL_SetSwapInterval(options_.vsync ? 1 : 0);
    // A run that asked for ES (a phone's renderer checked on the desktop) must not quietly go on
    // with whatever else the driver had.
    if (CurrentGlDialect() != options_.dialect) {
        error_ = std::string("asked for an ") + GlDialectName(options_.dialect) + " context and got \"" +
                 reinterpret_cast<const char*>(glGetString(GL_VERSION)) + "\"";
        Close();
        return false;
    }

    imgui_ = std::make_unique<ImGuiLayer>();
    if (!imgui_->Init(window_, gl_context_, ImGuiGlslVersion(options_.dialect))) {
        error_ = "cannot start Dear ImGui on the OpenGL context";
        Close();
        return false;
    }
    renderer_ = std::make_unique<SceneRenderer>();
    if (!renderer_->Init()) {
        // The message is copied out first, since Close destroys the renderer that holds it.
        error_ = "cannot build the renderer: " + renderer_->error();
        Close();
        return false;
    }
    // The lambda keeps a plain pointer to the renderer, so interface_ must not be used after
    // renderer_ is gone; Close resets them in that order.
    interface_ = std::make_unique<InterfaceRenderer>(
        [r = renderer_.get()](const std::shared_ptr<Texture2D>& t) { return r->TextureId(t); });
    input_ = std::make_unique<DesktopInput>();
    input_->SetWidgetHitTest([this](Vector2 gui) {
        UISystem* ui = UISystem::Find();
        // GUI points count y from the top, while this UI query wants it from the bottom: in a
        // window 720 high, y 100 becomes 620. The height is read at each call, so a resize needs
        // no new hit test.
        return ui && ui->IsPointerOverUI(Vector2(gui.x, static_cast<float>(drawable_h_) - gui.y));
    });
    overlay_ = std::make_unique<DebugOverlay>();
    overlay_->showFps = options_.showFps;
    overlay_->showHelp = options_.showHelp;
    overlay_->helpLines = KeyHelpLines();

    Application::isHeadless = false;
    Application::isFocused = true;
    // Drivers without a physical screen (offscreen, Xvfb) may not know; the headless value stays.
    float ddpi = 0.0f;
    if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window_), &ddpi, nullptr, nullptr) == 0 && ddpi > 0.0f)
        Screen::dpi = ddpi;
    // Comes after input_ exists, so that the sources get their metrics before the first event.
    UpdateDrawableSize();
    open_seconds_ = NowSeconds();
    // A negative start tells Frame that there is no previous frame to measure from.
    last_frame_start_ = -1.0;
    frames_run_ = 0;
    close_requested_ = false;
    return true;
}

// Works from any stage of a partly finished Open and may be repeated: each step checks or resets
// what it releases.
void DesktopWindow::Close() {
    // Makes the context current, so that GL resources released by the resets below are deleted in
    // the context that owns them.
    if (imgui_ && gl_context_) SDL_GL_MakeCurrent(window_, gl_context_);
    imgui_.reset();
    overlay_.reset();
    interface_.reset();
    renderer_.reset();
    if (window_ && cursor_locked_) SDL_SetRelativeMouseMode(SDL_FALSE);
    cursor_locked_ = false;
    // The context goes after the objects that draw with it and before the window it was made for.
    if (gl_context_) SDL_GL_DeleteContext(gl_context_);
    gl_context_ = nullptr;
    if (window_) {
        SDL_DestroyWindow(window_);
        // Nothing can show any more: services such as the advert card fall back to headless.
        Application::isHeadless = true;
    }
    window_ = nullptr;
    // Balances the successful start in Open exactly once. SDL counts the users of a subsystem, so
    // video started elsewhere in the process keeps running.
    if (sdl_video_) {
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        sdl_video_ = false;
    }
}

// RunFrames calls this on every run. It returns early when the lifecycle belongs to this engine
// and the engine's DesktopSystem still points to this window; otherwise it adds what is missing.
void DesktopWindow::Attach(Engine& engine) {
    if (engine_ == &engine && lifecycle_) {
        if (auto* sys = engine.GetSystem<DesktopSystem>(); sys && sys->window() == this) return;
    }
    engine_ = &engine;
    lifecycle_ = std::make_unique<AppLifecycle>(engine);
    auto* sys = engine.GetSystem<DesktopSystem>();
    // The system gets the shared slot rather than the bare address, so that it can notice the
    // window's end.
    if (!sys || sys->window() != this) engine.AddSystem(std::make_unique<DesktopSystem>(self_));
    InputSystem* input = engine.GetSystem<InputSystem>();
    if (!input) input = engine.AddSystem(std::make_unique<InputSystem>());
    // Attaching the same input system twice would register every source twice.
    if (input_ && input != input_system_) {
        input_->AttachTo(*input);
        input_system_ = input;
    }
}

// Needs an open window: the renderer exists only between a successful Open and Close.
const RenderStats& DesktopWindow::renderStats() const { return renderer_->stats(); }

void DesktopWindow::Quit() {
    if (lifecycle_) lifecycle_->Quit();
}

bool DesktopWindow::quitting() const { return lifecycle_ && lifecycle_->quitting(); }

// Runs `frames` frames, or until quitting if the number is negative, and returns how many ran.
// Undrawn catch-up frames count as well, so the result is not the number of images shown. Without
// an open window it returns 0.
long DesktopWindow::RunFrames(Engine& engine, long frames) {
    if (!window_) return 0;
    Attach(engine);
    long done = 0;
    while ((frames < 0 || done < frames) && !quitting()) {
        // The presented frame is the last one of its batch, so that the screen shows the newest state.
        if (!CatchUp(engine, frames < 0 ? -1 : frames - done - 1, done)) break;
        // Tested after CatchUp, which may have advanced `done`. Only the final frame of a bounded
        // run is kept, as reading pixels back is slow.
        const bool keep = options_.keepLastFrame && frames >= 0 && done == frames - 1;
        // False means that the window was closed before the engine stepped, so this frame is not
        // counted.
        if (!Frame(engine, keep)) break;
        ++done;
    }
    return done;
}

// Runs undrawn frames while the callback asks for them and one frame period has room. At 60 frames
// a second the budget is about 16.7 ms; if undrawn frames take 5 ms, three run (the third is
// expected to end at 15 ms) and a fourth, ending at 20 ms, does not. `most` caps the batch, with a
// negative value for no cap. Returns false only when a frame reports that the window was closed.
bool DesktopWindow::CatchUp(Engine& engine, long most, long& done) {
    if (!catch_up_while_) return true;
    const int rate = Application::targetFrameRate > 0 ? Application::targetFrameRate : 60;
    const double budget = 1.0 / rate;
    const double batch_start = NowSeconds();
    for (long n = 0; most < 0 || n < most; ++n) {
        // Asked again before each frame, since the frame just run may have caught up or begun to
        // quit.
        if (quitting() || !catch_up_while_()) break;
        // Room for one more undrawn frame within the budget; the presented frame comes on top.
        if (NowSeconds() - batch_start + undrawn_seconds_ > budget) break;
        const double start = NowSeconds();
        if (!Frame(engine, false, false)) return false;
        ++done;
        // The cost of the latest undrawn frame is the estimate for the next one. It is kept
        // between calls, so a new batch starts with a measured value.
        undrawn_seconds_ = NowSeconds() - start;
    }
    return true;
}

// One pass: time step, callback, events, window state, engine step, then presenting and pacing.
// Returns false only for a close request, before the engine has stepped. A quit asked for by the
// game during the step returns true, so that frame still counts, and RunFrames stops at its
// quitting() test.
bool DesktopWindow::Frame(Engine& engine, bool keepFrame, bool present) {
    const double start = NowSeconds();
    // A positive fixed step replaces the measured time, so the simulation advances equally on fast
    // and slow machines.
    double dt = options_.fixedFrameSeconds;
    if (dt <= 0.0) {
        // The first frame has no predecessor to measure against: assume one target period.
        const int rate = Application::targetFrameRate > 0 ? Application::targetFrameRate : 60;
        dt = last_frame_start_ < 0.0 ? 1.0 / rate : start - last_frame_start_;
    }
    // Stored for undrawn frames too, so each measured step spans from one frame's start to the
    // next, including any pacing wait.
    last_frame_start_ = start;

    // Runs before the events are read, so events it queues are handled in this same frame. The
    // number starts at 0 on Open and counts undrawn frames as well.
    if (before_frame_) before_frame_(frames_run_);
    PumpEvents();
    if (close_requested_) {
        lifecycle_->Quit();
        return false;
    }
    // Size and cursor follow the events, so a resize or a Tab press takes effect in the frame that
    // received it.
    UpdateDrawableSize();
    ApplyCursor();
    // Without a callback the game is taken to want the controls; DesktopInput still shows them
    // only after a touch.
    input_->SetControlsWanted(!touch_controls_shown_ || touch_controls_shown_());
    scene_draw_calls_ = 0;
    // The engine calls the drawing hooks from inside Step whether or not the frame is shown. With
    // this flag down they return at once, while the rest of the step runs as usual.
    drawing_ = present;
    // With a measured step the engine also gets the real time since Open; with a fixed one it gets
    // the step alone, so the wall clock does not enter the run.
    if (options_.fixedFrameSeconds > 0.0)
        engine.Step(dt);
    else
        engine.Step(dt, start - open_seconds_);
    drawing_ = true;
    ++frames_run_;
    if (present) {
        // Must come before the swap, after which the contents of the back buffer are undefined.
        if (keepFrame) last_frame_ = ReadBackBuffer();
        SDL_GL_SwapWindow(window_);
        // The recorded time includes the swap, and with it any wait for vsync, but not the pacing
        // delay below.
        stats_.Record(NowSeconds() - start, scene_draw_calls_ + imgui_->drawCalls());
    }

    if (Application::quitRequested) {
        lifecycle_->Quit();
        return true;
    }
    // Undrawn frames exist to catch up, so they skip the pacing delay.
    if (!present) return true;
    const int rate = options_.pace ? Application::targetFrameRate : 0;
    const double wait = pacer_.WaitAfterFrame(NowSeconds(), rate);
    // SDL_Delay takes whole milliseconds and the cast drops the fraction: 4.7 ms asks for 4.
    if (wait > 0.0) SDL_Delay(static_cast<Uint32>(wait * 1000.0));
    return true;
}

void DesktopWindow::PumpEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) HandleEvent(event);
}

// Tells whether the advert card swallows an event. While the card is visible it takes mouse and
// finger presses, moves and releases; keys, the wheel and window events give false and pass on.
bool DesktopWindow::AdvertCardTakes(const SDL_Event& event) {
    AdvertsSystem* adverts = AdvertsSystem::Current();
    if (!adverts || !adverts->card().visible) return false;
    const Vector2 screen(static_cast<float>(drawable_w_), static_cast<float>(drawable_h_));
    Vector2 p;
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.which == SDL_TOUCH_MOUSEID) return true;   // the finger event follows
            p = Vector2(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
            break;
        case SDL_FINGERDOWN:
            p = Vector2(event.tfinger.x * screen.x, event.tfinger.y * screen.y);
            break;
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION:
            return true;   // the card covers the game: nothing reaches it
        default:
            return false;
    }
    switch (AdvertCardView::HitTest(adverts->card(), screen, p)) {
        case AdvertCardView::Hit::Close: adverts->CloseCard(); break;
        case AdvertCardView::Hit::Advert: adverts->ClickCard(); break;
        // A press on the card's surroundings does nothing, yet is still swallowed by the return
        // below.
        case AdvertCardView::Hit::None: break;
    }
    return true;
}

void DesktopWindow::HandleEvent(const SDL_Event& event) {
    // ImGui gets every event, even one the card then takes. The switch below also runs for every
    // event, so closing, focus and the shortcut keys work while a card is showing.
    imgui_->ProcessEvent(event);
    if (!AdvertCardTakes(event)) input_->HandleEvent(event, imgui_->wantsMouse());
    switch (event.type) {
        case SDL_QUIT:
        // A phone's system ends the app: the same clean close as the window's, which commits the
        // settings store through the quitting callback.
        case SDL_APP_TERMINATING:
            // Only noted here. Frame acts on it once the queue is empty, so several close events
            // lead to a single Quit.
            close_requested_ = true;
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            lifecycle_->SetInBackground(true);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            lifecycle_->SetInBackground(false);
            break;
        case SDL_WINDOWEVENT:
            if (event.window.windowID != SDL_GetWindowID(window_)) break;
            switch (event.window.event) {
                case SDL_WINDOWEVENT_CLOSE: close_requested_ = true; break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    // Releases that happen while another window has the focus may never arrive,
                    // which would leave keys and buttons held.
                    input_->ReleaseAll();
                    // Gives the cursor back when the player leaves; mouse look has to be chosen
                    // again after returning.
                    player_look_ = false;
                    lifecycle_->SetFocused(false);
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED: lifecycle_->SetFocused(true); break;
                case SDL_WINDOWEVENT_MINIMIZED: lifecycle_->SetMinimized(true); break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_MAXIMIZED: lifecycle_->SetMinimized(false); break;
                default: break;
            }
            break;
        case SDL_MOUSEWHEEL:
            if (UISystem* ui = UISystem::Find(); ui && !imgui_->wantsMouse()) {
                // The GUI's steps grow as content scrolls down; SDL's y grows as the wheel turns away.
                const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
                // A wheel step of y 1 becomes -1; with the flipped direction the sign turns once
                // more and gives 1.
                ui->AddWheel(Vector2(static_cast<float>(event.wheel.x), -static_cast<float>(event.wheel.y)) * flip);
            }
            break;
        case SDL_KEYDOWN:
            // Without this, holding a toggle key down would switch its setting back and forth at
            // the repeat rate.
            if (event.key.repeat) break;
            if (event.key.keysym.scancode == SDL_SCANCODE_F11) ToggleFullscreen();
            if (event.key.keysym.scancode == SDL_SCANCODE_F1) overlay_->showHelp = !overlay_->showHelp;
            if (event.key.keysym.scancode == SDL_SCANCODE_F3) overlay_->showFps = !overlay_->showFps;
            // Only the wish is changed here; ApplyCursor turns it into a locked cursor later in
            // the same frame.
            if (event.key.keysym.scancode == SDL_SCANCODE_TAB) player_look_ = !player_look_;
            if (event.key.keysym.scancode == SDL_SCANCODE_ESCAPE) player_look_ = false;
            break;
        default:
            break;
    }
}

void DesktopWindow::ToggleFullscreen() {
    if (!window_) return;
    const bool on = !fullscreen_;
    // The flag changes only if SDL succeeds, so the next F11 starts from the real state.
    if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0) fullscreen_ = on;
    UpdateDrawableSize();
}

// Copies the current size to everything that depends on it: Screen, the camera and the input
// sources. Running each frame, it catches a size change from any cause.
void DesktopWindow::UpdateDrawableSize() {
    if (!window_) return;
    SDL_GL_GetDrawableSize(window_, &drawable_w_, &drawable_h_);
    int points_w = 0, points_h = 0;
    SDL_GetWindowSize(window_, &points_w, &points_h);
    // A drawable 2560 wide in a window of 1280 points gives 2. A width of zero falls back to 1
    // instead of dividing by zero.
    const float ppp = points_w > 0 ? static_cast<float>(drawable_w_) / static_cast<float>(points_w) : 1.0f;
    Screen::width = drawable_w_;
    Screen::height = drawable_h_;
    Camera::SetScreenSize(drawable_w_, drawable_h_);
    if (input_) input_->SetWindowMetrics(ppp, drawable_w_, drawable_h_);
}

void DesktopWindow::ApplyCursor() {
    // The game locks the cursor through Cursor; the player can lock it for mouse look (Tab).
    const bool lock = Cursor::lockState == CursorLockMode::Locked || player_look_;
    // The SDL calls are made only on a change, although this runs every frame.
    if (lock != cursor_locked_) {
        SDL_SetRelativeMouseMode(lock ? SDL_TRUE : SDL_FALSE);
        cursor_locked_ = lock;
    }
    input_->SetMouseLook(lock);
    // A locked cursor is hidden even if the game asks for a visible one.
    const bool show = Cursor::visible && !lock;
    if (show != cursor_shown_) {
        SDL_ShowCursor(show ? SDL_ENABLE : SDL_DISABLE);
        cursor_shown_ = show;
    }
}

// Nothing is left to do at this hook: Frame has already pumped the events into the sources before
// the engine steps.
void DesktopWindow::SampleInput() {}

void DesktopWindow::RenderScene() {
    if (!drawing_) return;
    renderer_->RenderFrame(drawable_w_, drawable_h_);
    // Saved for Frame, which adds ImGui's own draw calls for the statistics.
    scene_draw_calls_ = renderer_->stats().drawCalls;
}

void DesktopWindow::BeginInterface() {
    if (drawing_) imgui_->BeginFrame();
}

// Submits the layers in a fixed order: widgets, touch controls, immediate GUI, advert card, debug
// overlay. EndFrame closes the ImGui frame, so all of them must be submitted before it.
void DesktopWindow::RenderInterface() {
    if (!drawing_) return;
    imgui_->BeginFrame();
    if (UISystem* ui = UISystem::Find()) {
        interface_->DrawWidgets(ui->CollectDrawList());
        interface_->DrawTouchControls(input_->touchControls());
        interface_->DrawGui(ui->lastGuiFrame());
    } else {
        // Without a UI system the touch controls still have to appear.
        interface_->DrawTouchControls(input_->touchControls());
    }
    if (AdvertsSystem* adverts = AdvertsSystem::Current())
        AdvertCardView::Draw(adverts->card(),
                             Vector2(static_cast<float>(drawable_w_), static_cast<float>(drawable_h_)));
    overlay_->Draw(stats_);
    // Restores the full window area, whatever viewport the scene drawing left behind.
    glViewport(0, 0, drawable_w_, drawable_h_);
    imgui_->EndFrame();
}

PixelImage DesktopWindow::ReadBackBuffer() const {
    PixelImage img;
    // A window without area yields an empty image, with no pixels to read.
    if (drawable_w_ <= 0 || drawable_h_ <= 0) return img;
    img.width = drawable_w_;
    img.height = drawable_h_;
    const size_t row = static_cast<size_t>(img.width) * 4;
    std::vector<uint8_t> flipped(row * static_cast<size_t>(img.height));
    // Rows are written without padding, matching the `row` size used for the buffer and the copies
    // below.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, img.width, img.height, GL_RGBA, GL_UNSIGNED_BYTE, flipped.data());
    // GL rows start at the bottom; images start at the top.
    img.rgba.resize(flipped.size());
    // In an image 720 high, row 0 is copied from GL row 719 and row 719 from GL row 0.
    for (int y = 0; y < img.height; ++y)
        std::memcpy(&img.rgba[static_cast<size_t>(y) * row],
                    &flipped[static_cast<size_t>(img.height - 1 - y) * row], row);
    // The window has no use for alpha; a PNG with the framebuffer's alpha would look holed.
    for (size_t i = 3; i < img.rgba.size(); i += 4) img.rgba[i] = 255;
    return img;
}

// Writes the frame kept by RunFrames, not what is on screen now. A frame is kept only with
// keepLastFrame set and a bounded run that reaches its last frame.
bool DesktopWindow::SaveScreenshot(const std::string& path) const { return last_frame_.WritePng(path); }
