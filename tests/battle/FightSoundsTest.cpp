// FightSoundsTest.cpp -- a fight is heard: each attack kind's hit, the fireball's cast and blast,
// and one sting at the end, won or lost from the player's side.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "platform/audio/AudioSystem.h"
#include "tests/battle/HarnessFight.h"

namespace {

struct Heard {
    std::map<std::string, long long> counts;
    std::string winner;
    std::string last;
};

Heard RunHeard(const char* player, const char* enemy, uint64_t seed) {
    HarnessFight f(player, enemy, {}, {}, 2, seed);
    AudioSystem* audio = f.h.engine().AddSystem(std::make_unique<AudioSystem>());
    while (f.h.Step()) {
    }
    Heard h;
    h.winner = f.h.EndFight().winner;
    h.counts = audio->playedCounts();
    for (const PlayedSound& p : audio->played())
        if (p.clip == "win" || p.clip == "lose") h.last = p.clip;
    return h;
}

TEST(FightSounds, EachAttackKindIsHeardAndTheEndStingFollowsTheWinner) {
    struct Case { const char* player; const char* enemy; std::vector<const char*> heard; };
    // Bee strikes in melee, Bulb breathes its cone, Bat throws fireballs (content/fighters.json).
    for (const Case& c : {Case{"Bee", "Bat", {"hit_melee", "fireball_cast", "fireball_blast"}},
                          Case{"Bulb", "Bee", {"hit_cone", "hit_melee"}}}) {
        SCOPED_TRACE(std::string(c.player) + " against " + c.enemy);
        const Heard h = RunHeard(c.player, c.enemy, 3);
        for (const char* clip : c.heard) EXPECT_GT(h.counts.count(clip) ? h.counts.at(clip) : 0, 0) << clip;
        ASSERT_NE(h.winner, "none");
        EXPECT_EQ((h.counts.count("win") ? h.counts.at("win") : 0) + (h.counts.count("lose") ? h.counts.at("lose") : 0), 1)
            << "one sting";
        EXPECT_EQ(h.last, h.winner == "players" ? "win" : "lose");
    }
}

}  // namespace
