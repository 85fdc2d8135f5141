// Autoplay.h -- the headless "simple player": summons, walks to bots and creatures, fights, catches.
#pragma once

#include <map>
#include <string>

#include "platform/core/EngineSystem.h"

class ScriptInputSource;
class Report;

// An engine system that, once the world has loaded, looks at the world scene every few frames and
// plays through the same input a player gives (the action button, swipes, walking and looking)
// and the bag's buttons: it summons a living creature, walks to the nearest ready bot (or, with
// no creature to fight with, to the nearest wild creature), starts fights and catches, throws on
// the catching screen, settles the win/lose and award panels (sometimes with a video), revives,
// evolves, spends stat points, opens gifts, pauses and resumes now and then, and saves. Its draws
// come from the game's seeded random source, so a seeded run plays the same every time.
class Autoplay : public EngineSystem {
public:
    static constexpr int kDecideEvery = 5;          // frames between decisions
    static constexpr float kReach = 3.5f;           // close enough: stop walking
    static constexpr float kPromptReach = 8.0f;     // a prompt this near is taken
    static constexpr double kPauseEvery = 240.0;    // seconds of game time
    static constexpr double kSaveEvery = 300.0;
    static constexpr double kReadSeconds = 0.5;     // an award or win/lose panel is read first

    explicit Autoplay(ScriptInputSource& script) : script_(script) {}

    void EndFrame() override;
    void AfterSceneLoad() override { walking_ = false; }

    // Adds: fights (by outcome), catches, awards (by name), evolves, revives, summons,
    // controls_restored.
    void AddToReport(Report& report) const;

private:
    void Decide();
    void Walk(bool on);
    void Tap(int keyCode);

    ScriptInputSource& script_;
    long frame_ = 0;
    bool walking_ = false;
    bool paused_ = false;
    double next_pause_ = kPauseEvery;
    double next_save_ = kSaveEvery;
    int evolves_ = 0;
    int revives_ = 0;
    int summons_ = 0;
    int gifts_opened_ = 0;
    std::map<std::string, long long> awards_;
    long swipe_frame_ = -1000;
    int revive_slot_ = -1;
    bool asked_video_ = false;
    double panel_up_since_ = -1.0;   // game time the award or win/lose panel was first seen open
};
