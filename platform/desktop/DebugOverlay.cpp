// DebugOverlay.cpp -- FPS and help windows.
#include "platform/desktop/DebugOverlay.h"

#include <imgui.h>

#include <cstdio>

#include "platform/desktop/FrameStats.h"

// Formats frame statistics and shows them, with a table of key bindings, in two independent ImGui
// windows. Both are rebuilt on every call from the public switches and help lines, so a change
// shows at the next draw.
std::string DebugOverlay::FpsText(const FrameStats& stats) {
    char line[96];
    std::snprintf(line, sizeof line, "%.1f ms  %.0f fps  %d draw calls", stats.averageMilliseconds(),
                  stats.framesPerSecond(), stats.lastDrawCalls());
    return line;
}

void DebugOverlay::Draw(const FrameStats& stats) const {
    const ImGuiWindowFlags fixed = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_AlwaysAutoResize |
                                   ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoFocusOnAppearing |
                                   ImGuiWindowFlags_NoNav | ImGuiWindowFlags_NoMove;
    if (showFps) {
        ImGui::SetNextWindowPos(ImVec2(8, 8), ImGuiCond_Always);
        ImGui::SetNextWindowBgAlpha(0.55f);
        // NoInputs lets mouse presses pass through the counter.
        if (ImGui::Begin("##fps", nullptr, fixed | ImGuiWindowFlags_NoInputs)) {
            const std::string text = FpsText(stats);
            ImGui::TextUnformatted(text.c_str());
            ImGui::Text("worst %.1f ms", stats.worstMilliseconds());
        }
        // ImGui wants End after every Begin, even one that returned false; EndTable, by contrast,
        // belongs only to a BeginTable that returned true.
        ImGui::End();
    }
    if (showHelp) {
        const ImVec2 size = ImGui::GetIO().DisplaySize;
        // The pivot of 0.5 centres the window on the point, whatever size its contents give it.
        ImGui::SetNextWindowPos(ImVec2(size.x * 0.5f, size.y * 0.5f), ImGuiCond_Always, ImVec2(0.5f, 0.5f));
        ImGui::SetNextWindowBgAlpha(0.85f);
        // Dropping NoDecoration brings back the title bar, which carries the heading.
        if (ImGui::Begin("Key bindings", nullptr, fixed & ~ImGuiWindowFlags_NoDecoration)) {
            if (ImGui::BeginTable("bindings", 2)) {
                for (const auto& [keys, what] : helpLines) {
                    ImGui::TableNextRow();
                    ImGui::TableNextColumn();
                    // Unformatted, so a percent sign in a help line is printed as it stands.
                    ImGui::TextUnformatted(keys.c_str());
                    ImGui::TableNextColumn();
                    ImGui::TextUnformatted(what.c_str());
                }
                ImGui::EndTable();
            }
            ImGui::TextDisabled("F1 closes this help");
        }
        ImGui::End();
    }
}
