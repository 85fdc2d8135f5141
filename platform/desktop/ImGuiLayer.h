// ImGuiLayer.h -- Dear ImGui on the window: its SDL2 and OpenGL 3 backends, one frame at a time.
#pragma once

union SDL_Event;
struct SDL_Window;

class ImGuiLayer {
public:
    ImGuiLayer() = default;
    ~ImGuiLayer() { Shutdown(); }
    ImGuiLayer(const ImGuiLayer&) = delete;
    ImGuiLayer& operator=(const ImGuiLayer&) = delete;

    // Precondition: the window's GL context is current.
    // `glslVersion`: the backend's shader version line for the context ("#version 300 es" on GLES).
    bool Init(SDL_Window* window, void* glContext, const char* glslVersion = "#version 330 core");
    void Shutdown();
    bool ready() const { return ready_; }

    void ProcessEvent(const SDL_Event& event);
    // Opens an ImGui frame; every ImGui call of this frame goes between Begin and End.
    void BeginFrame();
    // Renders what the frame recorded into the current framebuffer.
    void EndFrame();
    bool frameOpen() const { return frame_open_; }

    // Draw calls of the last EndFrame (one per ImGui command).
    int drawCalls() const { return draw_calls_; }
    // The pointer or keyboard is over / inside an ImGui window this frame.
    bool wantsMouse() const;
    bool wantsKeyboard() const;

private:
    bool ready_ = false;
    bool frame_open_ = false;
    int draw_calls_ = 0;
};
