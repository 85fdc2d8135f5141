// PanelWatch.h -- which floating panels and which game panels the player saw, frame by frame.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "platform/core/EngineSystem.h"
#include "platform/math/Rect.h"

class Report;

// Watches, at each frame's drawing, four things a player sees: a trainer bot's panel ("bot"), a
// wild creature's panel ("wild"), the award panel of a fight ("award"), and the summoned
// creature following the player on the screen ("companion": grown, out of a fight, within 10
// units of the player). Add it after the frame timer, so that its looking is
// not counted as the frame's logic.
class PanelWatch : public EngineSystem {
public:
    static constexpr const char* kKinds[] = {"award", "bot", "companion", "wild"};

    void Render() override;

    // Adds: panels_shown_frames (frames each was seen in), panels_first_frame (the frame count
    // when each was first seen, -1 never), and bot_panel_rect, wild_panel_rect,
    // award_panel_rect, companion_rect: where each is on the last frame drawn ([x, y, width,
    // height] in pixels from the top-left corner; empty when it is not on the screen), and
    // companion_species (the summoned creature's species then; empty when none is out).
    void AddToReport(Report& report) const;

    // Where each is now, in GUI pixels; none when not on the screen.
    static std::optional<Rect> NowOnScreen(const std::string& kind);

private:
    std::map<std::string, long long> frames_;
    std::map<std::string, long long> first_;
    // As seen when the last frame was drawn (the frame's end may close a panel after that).
    std::map<std::string, std::optional<Rect>> last_;
    std::string last_species_;
};
