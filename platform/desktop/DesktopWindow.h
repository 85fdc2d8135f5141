// DesktopWindow.h -- the game's window: SDL2, an OpenGL 3.3 context, Dear ImGui, the frame loop.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/desktop/FramePacer.h"
#include "platform/desktop/FrameStats.h"
#include "platform/desktop/Image.h"
#include "platform/desktop/WindowOptions.h"

class AppLifecycle;
class DebugOverlay;
class Engine;
class ImGuiLayer;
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

    // Adds the drawing system to `engine` (once) and routes pause and quit to it.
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
    const Image& lastFrame() const { return last_frame_; }

    // Called at the start of every frame, before the window's events are read, with the number
    // of frames already run: scripted runs push SDL events from here.
    void SetBeforeFrame(std::function<void(long frame)> hook) { before_frame_ = std::move(hook); }

    void ToggleFullscreen();
    bool fullscreen() const { return fullscreen_; }
    int drawableWidth() const { return drawable_w_; }
    int drawableHeight() const { return drawable_h_; }
    const FrameStats& stats() const { return stats_; }
    SDL_Window* sdlWindow() const { return window_; }

    // --- called by DesktopSystem at its points of the frame ---
    void SampleInput();
    void RenderScene();
    void BeginInterface();
    void RenderInterface();

private:
    bool Frame(Engine& engine, bool keepFrame);
    void PumpEvents();
    void HandleEvent(const SDL_Event& event);
    void UpdateDrawableSize();
    Image ReadBackBuffer() const;

    WindowOptions options_;
    std::string error_;
    SDL_Window* window_ = nullptr;
    void* gl_context_ = nullptr;
    bool sdl_video_ = false;
    std::unique_ptr<ImGuiLayer> imgui_;
    std::unique_ptr<DebugOverlay> overlay_;
    std::unique_ptr<AppLifecycle> lifecycle_;
    std::shared_ptr<DesktopWindow*> self_;   // shared with the engine's DesktopSystem
    Engine* engine_ = nullptr;

    std::function<void(long)> before_frame_;
    FramePacer pacer_;
    FrameStats stats_;
    Image last_frame_;
    double open_seconds_ = 0.0;
    double last_frame_start_ = -1.0;
    long frames_run_ = 0;
    int drawable_w_ = 0;
    int drawable_h_ = 0;
    int scene_draw_calls_ = 0;
    bool close_requested_ = false;
    bool fullscreen_ = false;
};
