// DesktopWindow.h -- the game's window: SDL2, an OpenGL 3.3 or ES 3.0 context, Dear ImGui, the frame loop.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/desktop/FramePacer.h"
#include "platform/desktop/FrameStats.h"
#include "platform/desktop/PixelImage.h"
#include "platform/desktop/WindowOptions.h"

class AppLifecycle;
class DebugOverlay;
class DesktopInput;
class Engine;
class ImGuiLayer;
class InputSystem;
class InterfaceRenderer;
class SceneRenderer;
struct RenderStats;
struct SDL_Window;
union SDL_Event;

class DesktopWindow {
public:
    // True when a real display can be reached, or a video driver was asked for by name through
    // SDL_VIDEODRIVER (e.g. "offscreen" for software rendering without any display). SDL falls
    // back to its offscreen driver on its own when nothing else works; that alone does not
    // count as a display.
    static bool DisplayAvailable();

    DesktopWindow();
    ~DesktopWindow();
    DesktopWindow(const DesktopWindow&) = delete;
    DesktopWindow& operator=(const DesktopWindow&) = delete;

    // Opens the window and its GL context; false with error() set when it cannot.
    bool Open(const WindowOptions& options = {});
    void Close();
    bool isOpen() const { return window_ != nullptr; }
    const std::string& error() const { return error_; }

    // Adds the drawing system to `engine` (once), routes pause and quit to it, and feeds the
    // keyboard, mouse, gamepad, fingers and on-screen controls into its input system (one is
    // added when the engine has none; add your own before the UI system so that the UI reads
    // each frame's input).
    void Attach(Engine& engine);
    // Runs `frames` frames (all of them when negative) or until the window closes or the game
    // quits; returns the frames run. The last frame of a bounded run is kept for
    // SaveScreenshot. Closing sends the quitting callback; a bounded run that simply ends
    // does not (the caller decides, see Quit).
    long RunFrames(Engine& engine, long frames);
    long Run(Engine& engine) { return RunFrames(engine, -1); }
    // Sends the quitting callback to the attached engine, once.
    void Quit();
    bool quitting() const;

    // Writes the frame kept by the last bounded run as PNG.
    bool SaveScreenshot(const std::string& path) const;
    const PixelImage& lastFrame() const { return last_frame_; }

    // Called at the start of every frame, before the window's events are read, with the number
    // of frames already run: scripted runs push SDL events from here.
    void SetBeforeFrame(std::function<void(long frame)> hook) { before_frame_ = std::move(hook); }

    // Whether the on-screen touch controls are shown this frame (default: always). The game hides
    // them during catches and camera glides through its own canvas; the app wires that here.
    void SetTouchControlsShown(std::function<bool()> shown) { touch_controls_shown_ = std::move(shown); }

    // While `busy` answers true (the game's loading screen is up), each presented frame is
    // preceded by as many undrawn game frames as fit in one presented frame's budget (one period
    // of Application::targetFrameRate, 1/60 s when uncapped; an undrawn frame starts only when the
    // last one's cost still fits), so that work spread over
    // frames ends as soon as it is done rather than at the presentation's pace. Every game frame,
    // drawn or not, reads events and steps the engine by its own measured time; a bounded run
    // still runs exactly the frames it was asked for.
    void SetCatchUpWhile(std::function<bool()> busy) { catch_up_while_ = std::move(busy); }

    void ToggleFullscreen();
    bool fullscreen() const { return fullscreen_; }
    int drawableWidth() const { return drawable_w_; }
    int drawableHeight() const { return drawable_h_; }
    const FrameStats& stats() const { return stats_; }
    // The 3D pass of the last frame (draw calls, uploads).
    const RenderStats& renderStats() const;
    DesktopInput& input() { return *input_; }
    SDL_Window* sdlWindow() const { return window_; }

    // --- called by DesktopSystem at its points of the frame ---
    void SampleInput();
    void RenderScene();
    void BeginInterface();
    void RenderInterface();

private:
    // One game frame; drawn and presented when `present`, else stepped without any drawing.
    bool Frame(Engine& engine, bool keepFrame, bool present = true);
    // Undrawn game frames ahead of a presented one, at most `most`; false when the window closed.
    bool CatchUp(Engine& engine, long most, long& done);
    void PumpEvents();
    void HandleEvent(const SDL_Event& event);
    // While the advert card is up it takes every press (close button or the advert itself).
    bool AdvertCardTakes(const SDL_Event& event);
    void UpdateDrawableSize();
    void ApplyCursor();
    PixelImage ReadBackBuffer() const;

    WindowOptions options_;
    std::string error_;
    SDL_Window* window_ = nullptr;
    void* gl_context_ = nullptr;
    bool sdl_video_ = false;
    std::unique_ptr<ImGuiLayer> imgui_;
    std::unique_ptr<DebugOverlay> overlay_;
    std::unique_ptr<AppLifecycle> lifecycle_;
    std::unique_ptr<SceneRenderer> renderer_;
    std::unique_ptr<InterfaceRenderer> interface_;
    std::unique_ptr<DesktopInput> input_;
    InputSystem* input_system_ = nullptr;   // the one the sources were added to
    std::function<bool()> touch_controls_shown_;
    std::function<bool()> catch_up_while_;
    bool drawing_ = true;           // false during an undrawn game frame
    double undrawn_seconds_ = 0.0;  // the last undrawn frame's cost
    bool cursor_locked_ = false;
    bool cursor_shown_ = true;
    bool player_look_ = false;   // mouse look switched on by the player (Tab)
    std::shared_ptr<DesktopWindow*> self_;   // shared with the engine's DesktopSystem
    Engine* engine_ = nullptr;

    std::function<void(long)> before_frame_;
    FramePacer pacer_;
    FrameStats stats_;
    PixelImage last_frame_;
    double open_seconds_ = 0.0;
    double last_frame_start_ = -1.0;
    long frames_run_ = 0;
    int drawable_w_ = 0;
    int drawable_h_ = 0;
    int scene_draw_calls_ = 0;
    bool close_requested_ = false;
    bool fullscreen_ = false;
};
