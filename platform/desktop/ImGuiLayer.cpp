// ImGuiLayer.cpp -- Dear ImGui context and backends.
#include "platform/desktop/ImGuiLayer.h"

#include <SDL.h>
#include <imgui.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>

// Keeps the ImGui context and its two backends behind two flags: ready_ gates each call into
// ImGui, and frame_open_ pairs a BeginFrame with one EndFrame. Init brings up the context, then
// SDL2, then OpenGL 3, and a failure takes down just the stages already up, so it can be tried
// again. Shutdown undoes them in reverse and does nothing the second time.
bool ImGuiLayer::Init(SDL_Window* window, void* glContext, const char* glslVersion) {
    if (ready_) return true;
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;   // no imgui.ini next to wherever the game was started
    io.LogFilename = nullptr;
    ImGui::StyleColorsDark();
    if (!ImGui_ImplSDL2_InitForOpenGL(window, glContext)) {
        ImGui::DestroyContext();
        return false;
    }
    if (!ImGui_ImplOpenGL3_Init(glslVersion)) {
        ImGui_ImplSDL2_Shutdown();
        ImGui::DestroyContext();
        return false;
    }
    ready_ = true;
    return true;
}

void ImGuiLayer::Shutdown() {
    if (!ready_) return;
    // A frame still open is closed without being rendered.
    if (frame_open_) ImGui::EndFrame();
    frame_open_ = false;
    ImGui_ImplOpenGL3_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
    ready_ = false;
}

void ImGuiLayer::ProcessEvent(const SDL_Event& event) {
    if (ready_) ImGui_ImplSDL2_ProcessEvent(&event);
}

void ImGuiLayer::BeginFrame() {
    if (!ready_ || frame_open_) return;
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
    frame_open_ = true;
}

void ImGuiLayer::EndFrame() {
    if (!ready_ || !frame_open_) return;
    frame_open_ = false;
    ImGui::Render();
    ImDrawData* data = ImGui::GetDrawData();
    // Lists holding 3 and 5 commands give 8. Callbacks sit in CmdBuffer as well, so they are
    // counted too.
    draw_calls_ = 0;
    if (data)
        for (int i = 0; i < data->CmdListsCount; ++i) draw_calls_ += data->CmdLists[i]->CmdBuffer.Size;
    ImGui_ImplOpenGL3_RenderDrawData(data);
}

bool ImGuiLayer::wantsMouse() const { return ready_ && ImGui::GetIO().WantCaptureMouse; }
bool ImGuiLayer::wantsKeyboard() const { return ready_ && ImGui::GetIO().WantCaptureKeyboard; }
