// FighterClips.cpp -- building the three fighter controllers.
#include "scenes/FighterClips.h"

#include <string>
#include <vector>

#include "platform/anim/AnimatorController.h"

namespace {

using Mode = AnimatorConditionMode;

// Builds one animation controller per fighter kind and shares the three from then on. Each begins
// with the parameters, states and stun transitions common to all kinds, then gains its kind's own
// attack states. The attacks gathered on the way become transitions out of idle and walk, and the
// clips' events carry the names the fighters wait for.
AnimatorController Build(TypeMoblet kind) {
    AnimatorController c;
    // The medium kind's cone lasts while Attack is held, so it needs a flag that can be lowered;
    // the others start one attack per trigger.
    c.parameters = {{"Attack", kind == TypeMoblet::medium ? AnimatorParameterType::Bool : AnimatorParameterType::Trigger},
                    {"AoeAttack", AnimatorParameterType::Trigger},
                    {"Shield", AnimatorParameterType::Trigger},
                    {"Stan", AnimatorParameterType::Bool},
                    {"Okolo", AnimatorParameterType::Bool, 0.0f, 0, true}};
    c.states = {{"idle", {"idle", 1.0f, true}},
                {"walk", {"walk", 0.8f, true}},
                {"stun", {"stun", 0.6f, true}},
                {"aoe", {"aoe", FighterClips::kAoeLength, false, {{FighterClips::kAoeRelease, "Use_AOE"}}}}};
    // The empty source name means any state. Leaving stun leads to idle, so an interrupted attack
    // is not resumed.
    c.transitions = {{"", "stun", {{Mode::If, "Stan"}}, false}, {"stun", "idle", {{Mode::IfNot, "Stan"}}}};

    std::vector<std::pair<std::string, std::vector<AnimatorCondition>>> attacks = {{"aoe", {{Mode::If, "AoeAttack"}}}};
    switch (kind) {
        case TypeMoblet::mili:
            c.states.push_back({"attack", {"attack", FighterClips::kStrikeLength, false, {{FighterClips::kStrikeFrame, "Attack"}}}});
            attacks.push_back({"attack", {{Mode::If, "Attack"}}});
            break;
        case TypeMoblet::medium:
            c.states.push_back({"cone", {"cone", 1.0f, true, {{0.0f, "Medium_Attack_Start"}}}});
            c.states.push_back({"shield", {"shield", 0.4f, false}});
            attacks.push_back({"shield", {{Mode::If, "Shield"}}});
            attacks.push_back({"cone", {{Mode::If, "Attack"}}});
            c.transitions.push_back({"cone", "idle", {{Mode::IfNot, "Attack"}}});
            break;
        case TypeMoblet::range:
            c.states.push_back({"attack",
                                {"attack", FighterClips::kThrowLength, false,
                                 {{FighterClips::kThrowFrame, "FireBallInst"}, {FighterClips::kThrowLength, "FireBallAttackEnd"}}}});
            attacks.push_back({"attack", {{Mode::If, "Attack"}}});
            break;
    }
    // Two source states times the kind's attacks: medium has three, which gives six transitions,
    // while the other kinds get four.
    for (const char* from : {"idle", "walk"})
        for (const auto& [to, conditions] : attacks) c.transitions.push_back({from, to, conditions});
    // These two conditions are opposites, so one value of Okolo cannot send a fighter back and
    // forth between idle and walk.
    c.transitions.push_back({"idle", "walk", {{Mode::IfNot, "Okolo"}}});
    c.transitions.push_back({"walk", "idle", {{Mode::If, "Okolo"}}});
    c.defaultState = "idle";
    return c;
}

}  // namespace

std::shared_ptr<const AnimatorController> FighterClips::For(TypeMoblet kind) {
    static const std::shared_ptr<const AnimatorController> controllers[3] = {
        std::make_shared<const AnimatorController>(Build(TypeMoblet::mili)),
        std::make_shared<const AnimatorController>(Build(TypeMoblet::medium)),
        std::make_shared<const AnimatorController>(Build(TypeMoblet::range)),
    };
    const int i = static_cast<int>(kind);
    // A value outside the three kinds gets the mili controller instead of reading past the array.
    return controllers[i >= 0 && i < 3 ? i : 0];
}
