// CompanionTemplates.cpp -- building the summoned creature's, the bot's and the bot creature's templates.
#include "scenes/CompanionTemplates.h"

#include <algorithm>
#include <array>
#include <string>

#include "battle/BattleHooks.h"
#include "creatures/BallCatching.h"
#include "creatures/BotMobletAI.h"
#include "creatures/BotsCharactersInWorld.h"
#include "creatures/CatchingCam.h"
#include "creatures/MobletNames.h"
#include "creatures/MobletPlayer.h"
#include "creatures/SOAllMoblets.h"
#include "battle/Battled.h"
#include "motion/CharacterCollider.h"
#include "motion/CharacterMotor.h"
#include "platform/anim/Animator.h"
#include "platform/core/Core.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Primitives.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/BattleTemplates.h"
#include "scenes/CreatureBody.h"
#include "scenes/WildTemplates.h"
#include "scenes/WorldPanel.h"

namespace {

// Builds deferred recipes: the public functions return prefabs whose lambdas add components to a
// GameObject when an instance is built, so little is assembled at the call itself. Creature
// recipes start from Walker, which supplies collider, motor, body and animator, then add the
// component that drives them and hand it its battle form and portrait. All gathers both families
// into one catalogue, which Bot then captures for its instances. Summoned creatures are cached per
// species and form, while the bot's creatures, the bot and the recall ball get a new prefab on
// each call.
GameObject* Child(GameObject& parent, const char* name) { return parent.scene().CreateObject(name, &parent.transform()); }

// "Okolo" (standing) and "Move" (walking): the parameters the walkers set; one still state.
std::shared_ptr<const AnimatorController> WalkerClips() {
    // One controller is built on first use and shared by creatures and bots; it is const, so
    // per-instance state has to live in each Animator. Okolo starts true and Move false, so a new
    // walker begins as standing.
    static const std::shared_ptr<const AnimatorController> controller = [] {
        auto c = std::make_shared<AnimatorController>();
        c->parameters = {AnimatorParameter("Okolo", AnimatorParameterType::Bool, 0.0f, 0, true),
                         AnimatorParameter("Move", AnimatorParameterType::Bool, 0.0f, 0, false)};
        c->states = {AnimatorState("Idle", AnimationClip("Idle", 1.0f, true, {}, {}))};
        c->defaultState = "Idle";
        return c;
    }();
    return controller;
}

// A glow that stays until its owner destroys it (our stand-in for the aura effect).
PrefabRef Glow(const char* name, Color color, float size, float life) {
    // The lambda captures its settings by value because it runs after Glow has returned. Each
    // instance creates its own material, so tinting or fading one glow leaves the others alone.
    return std::make_shared<const Prefab>(Prefab{name, [color, size, life](GameObject& g) {
        g.transform().SetLocalScale(Vector3::one() * size);
        g.AddComponent<MeshFilter>()->mesh = Primitives::Sphere(10, 6);
        auto material = Material::Create(ShaderKind::Unlit, BlendMode::Additive);
        material->color = color;
        g.AddComponent<MeshRenderer>()->SetMaterial(material);
        // A life of zero means no timed removal: the aura passes 0 and stays, the sparkles pass 1
        // and go after a second.
        if (life > 0.0f) Component::Destroy(&g, life);
    }});
}

// The walking body every creature template shares; answers the body child.
GameObject* Walker(GameObject& g, int species, bool evolved, float speed) {
    // Height comes from the top of the mesh's bounds, so the evolved scale and crown are already
    // in it; only the radius has to be multiplied by scale.
    const float height = CreatureBody::Height(species, evolved);
    const float scale = evolved ? CreatureBody::kEvolvedScale : 1.0f;
    auto* collider = g.AddComponent<CharacterCollider>();
    collider->radius = 0.35f * scale;
    // Keeps the collider slightly taller than its own width. The plain rat's mesh tops out near
    // 0.64, below 2 * 0.35 + 0.05 = 0.75, so its collider is 0.75 tall.
    collider->height = std::max(height, 2.0f * collider->radius + 0.05f);
    g.AddComponent<CharacterMotor>()->moveSpeed = speed;
    GameObject* body = CreatureBody::Build(g, species, evolved);
    g.AddComponent<Animator>()->controller = WalkerClips();
    return body;
}

// The battle catch rig at a fighter's camera point: the held ball and the thrown one.
void BattleCatchRig(GameObject& fighter) {
    // Needs a fighter that is already built, since the camera point is read from its Battled
    // component. Without that component or point the fighter is left as it was.
    const Battled* f = fighter.GetComponent<Battled>();
    Transform* point = f ? f->cam_lose.get() : nullptr;
    if (!point) return;
    GameObject& rig = point->gameObject();
    auto* screen = rig.AddComponent<CatchingCam>();
    // The screen starts disabled and both balls inactive, so the rig lies dormant inside the
    // fighter until something switches it on.
    screen->SetEnabled(false);
    GameObject* held = Child(rig, "BallHeld");
    held->transform().SetLocalPosition(Vector3(0.0f, -0.2789996f, 0.7940001f));
    WildTemplates::BallLook(*held, 0.25f, WildTemplates::kBallColor);
    held->SetActive(false);

    GameObject* ball = Child(rig, "Ball");
    ball->tag = "TikkitBall";
    WildTemplates::BallLook(*ball, 0.25f, WildTemplates::kBallColor);
    auto* trigger = ball->AddComponent<SphereCollider>();
    trigger->isTrigger = true;
    // The radius is in the ball's local units and is multiplied by its 0.25 scale, so dividing
    // here gives a world radius of kBallRadius. Change both numbers together.
    trigger->radius = WildTemplates::kBallRadius / 0.25f;
    ball->AddComponent<Rigidbody>()->mass = WildTemplates::kBallMass;
    ball->AddComponent<BallCatching>()->ct = CatchingType::battle;
    ball->SetActive(false);
    screen->ball_rg = ball;
    screen->ball_off_on = held;
}

// The floating panel over the bot's head: the creature's portrait, its class in the upper right
// corner, and speed, attack and health in three rows between them.
void BuildBotPanel(GameObject& bot_object, BotsCharactersInWorld& bot) {
    const WorldPanel panel = WorldPanel::Make(bot_object, "BotPanel", Vector3(0, 2.5f, 0), Vector2(480, 220),
                                              WorldPanel::kBotBackdrop);
    GameObject& frame = *panel.frame;
    const Vector2 left_middle(0, 0.5f), top_left(0, 1), top_right(1, 1);
    // Portrait and class icon are handed over without a sprite, and neither takes pointer hits.
    bot.moblet_bot_sprite =
        WorldPanel::Widget(frame, "Portrait", left_middle, left_middle, Vector2(16, 0), Vector2(160, 160))->AddComponent<Image>();
    bot.moblet_bot_sprite->raycastTarget = false;
    bot.moblet_class =
        WorldPanel::Widget(frame, "Class", top_right, top_right, Vector2(-12, -12), Vector2(56, 56))->AddComponent<Image>();
    bot.moblet_class->raycastTarget = false;
    const char* labels[] = {"Speed", "Attack", "Health"};
    for (int i = 0; i < 3; ++i) {
        // Rows start at -20, -82 and -144. Each is 56 tall with a gap of 6, so the last ends at
        // -200, inside the panel's 220.
        const float y = -20.0f - 62.0f * static_cast<float>(i);
        GameObject* name = WorldPanel::Widget(frame, std::string(labels[i]) + " Label", top_left, top_left,
                                              Vector2(196, y), Vector2(130, 56));
        WorldPanel::Label(*name, labels[i], 30, Color(0.8f, 0.85f, 0.95f, 1.0f));
        GameObject* value = WorldPanel::Widget(frame, labels[i], top_left, top_left, Vector2(326, y), Vector2(74, 56));
        // The index is the contract with the bot: 0 is speed, 1 attack, 2 health. Reordering the
        // labels would put values beside the wrong names.
        bot.text_stats[i] = WorldPanel::Label(*value, "", 34, Color::white());
    }
    bot.canvas_bot = panel.canvas;
    bot.tlat = &panel.canvas->transform();
    panel.canvas->SetActive(false);
}

}  // namespace

// Repeated calls for the same species and form return the same prefab; a species outside the range
// gives null before the cache is indexed.
PrefabRef CompanionTemplates::Summoned(int species, bool evolved) {
    static std::array<PrefabRef, 2 * MobletNames::kCount> made;
    if (species < 0 || species >= MobletNames::kCount) return nullptr;
    // Two slots per species, plain then evolved: species 3 uses 6 and 7.
    PrefabRef& slot = made[species * 2 + (evolved ? 1 : 0)];
    if (slot) return slot;
    const std::string name = MobletNames::NameAt(species);
    // The plain form's evolution is made on first use, so the two never refer in a circle.
    slot = std::make_shared<const Prefab>(Prefab{std::string(evolved ? "Summoned Evolved " : "Summoned ") + name,
                                                 [species, evolved](GameObject& g) {
        Walker(g, species, evolved, kSummonedSpeed);
        auto* recall = g.AddComponent<SphereCollider>();
        recall->isTrigger = true;
        recall->radius = kRecallRadius;
        // Centres the trigger halfway up the body, so tall and short species are both hit around
        // the middle.
        recall->center = Vector3(0, CreatureBody::Height(species, evolved) * 0.5f, 0);
        auto* mp = g.AddComponent<MobletPlayer>();
        // Fetched when an instance is built, so asking for the prefab alone does not cause the
        // battle templates to be made.
        const BattleTemplates& t = BattleTemplates::Default();
        mp->Battle_Moblet_Template = t.Fighter(species, evolved);
        mp->bs = t.arena;
        mp->sprite_of_moblet = WildTemplates::Portrait(species, evolved);
        mp->start_scale_ = 1.0f;
        mp->Aura = Glow("Aura", Color(0.5f, 0.8f, 1.0f, 0.6f), 1.6f, 0.0f);
        mp->sparcles = Glow("Sparcles", Color(1.0f, 0.9f, 0.4f), 0.5f, 1.0f);
        if (!evolved) mp->Evolve_version = Summoned(species, true);
    }});
    return slot;
}

// Gives null when the species has no name. Unlike Summoned, it fetches the battle templates at
// once, and the result is not cached.
PrefabRef CompanionTemplates::BotCreature(int species, bool evolved) {
    const std::string name = MobletNames::NameAt(species);
    if (name.empty()) return nullptr;
    const PrefabRef base = BattleTemplates::Default().Fighter(species, evolved);
    // The bot's fighter: the battle template with a catch rig for the beaten creature.
    const PrefabRef fighter = base ? std::make_shared<const Prefab>(Prefab{base->name, [base](GameObject& g) {
        // The base recipe must run first because it supplies the Battled component the rig looks
        // for. Wrapping it, instead of changing the shared template, keeps the rig out of the
        // fighters that summoned creatures use.
        base->build(g);
        BattleCatchRig(g);
    }})
                                   : nullptr;
    return std::make_shared<const Prefab>(Prefab{std::string(evolved ? "BotCreature Evolved " : "BotCreature ") + name,
                                                 [species, evolved, name, fighter](GameObject& g) {
        Walker(g, species, evolved, BotMobletAI::kMoveSpeed);
        auto* ai = g.AddComponent<BotMobletAI>();
        // Null if there was no base fighter; the walking creature is still built in that case.
        ai->Template_enemy_battle = fighter;
        ai->sprite_of_this_moblet = WildTemplates::Portrait(species, evolved);
        ai->name = name;
    }});
}

// Indices 0 to 4 are valid and others give null. Even ones are capsules and odd ones cylinders,
// each made on first request and then shared by the bots wearing it.
std::shared_ptr<Mesh> CompanionTemplates::BotMesh(int k) {
    static std::array<std::shared_ptr<Mesh>, 5> meshes;
    if (k < 0 || k >= static_cast<int>(meshes.size())) return nullptr;
    if (!meshes[k]) meshes[k] = k % 2 == 0 ? Primitives::Capsule(16, 6) : Primitives::Cylinder(16);
    return meshes[k];
}

// The captured shared pointers keep the catalogue and hooks alive as long as the prefab exists,
// and each bot built from it refers to the same two objects.
PrefabRef CompanionTemplates::Bot(std::shared_ptr<const SOAllMoblets> moblets, std::shared_ptr<const BattleHooks> hooks) {
    return std::make_shared<const Prefab>(Prefab{"TrainerBot", [moblets, hooks](GameObject& g) {
        auto* collider = g.AddComponent<CharacterCollider>();
        collider->radius = 0.4f;
        collider->height = 1.8f;
        g.AddComponent<CharacterMotor>()->moveSpeed = BotsCharactersInWorld::kMoveSpeed;
        auto* meet = g.AddComponent<SphereCollider>();
        meet->isTrigger = true;
        meet->radius = kBotMeetRadius;
        meet->center = Vector3(0, 0.9f, 0);

        GameObject* body = Child(g, "Body");
        body->transform().SetLocalPosition(Vector3(0, 0.9f, 0));
        // Capsule and cylinder are both 2 units tall, so 0.9 gives a body of 1.8 centred at 0.9.
        // That matches the collider and stays true when the mesh is swapped.
        body->transform().SetLocalScale(Vector3(0.8f, 0.9f, 0.8f));
        auto* filter = body->AddComponent<MeshFilter>();
        filter->mesh = BotMesh(0);
        auto material = Material::Create(ShaderKind::Standard);
        material->color = Color(0.85f, 0.35f, 0.2f);
        auto* renderer = body->AddComponent<MeshRenderer>();
        renderer->SetMaterial(material);
        g.AddComponent<Animator>()->controller = WalkerClips();

        auto* bot = g.AddComponent<BotsCharactersInWorld>();
        // The bot component has to exist by now, because the panel stores its widgets in it.
        BuildBotPanel(g, *bot);
        // Renderer and filter are handed over so the look can be changed per bot; the capsule set
        // above is just the starting mesh.
        bot->cr_ = renderer;
        bot->mr = filter;
        bot->moblets = moblets;
        bot->hooks = hooks;
    }});
}

// Each call makes a new catalogue. Its player entries are the cached prefabs, but the bot entries
// are fresh ones, so compare those by species and not by pointer.
std::shared_ptr<SOAllMoblets> CompanionTemplates::All() {
    auto all = std::make_shared<SOAllMoblets>();
    for (int k = 0; k < MobletNames::kCount; ++k) {
        all->_moblets_in_world_PLAYERS[k] = Summoned(k, false);
        all->_moblets_in_world_PLAYERS_evolve[k] = Summoned(k, true);
        all->_moblets_battle_BOT[k] = BotCreature(k, false);
        all->_moblets_battle_BOT_evolve[k] = BotCreature(k, true);
    }
    return all;
}

PrefabRef CompanionTemplates::RecallBall() {
    return std::make_shared<const Prefab>(Prefab{"Snareball", [](GameObject& g) {
        g.tag = "TikkitBall";
        WildTemplates::BallLook(g, 0.25f, WildTemplates::kBallColor);
        auto* trigger = g.AddComponent<SphereCollider>();
        trigger->isTrigger = true;
        trigger->radius = 1.4f;   // local units of the scaled ball: 0.35
        auto* body = g.AddComponent<Rigidbody>();
        // VelocityChange ignores mass, so the ball starts at 9 units per second along its own
        // forward axis and 2 along its own up axis. The direction therefore comes from the
        // rotation it is spawned with.
        body->AddRelativeForce(Vector3(0, 2.0f, 9.0f), ForceMode::VelocityChange);
        // Limits a ball that hits nothing to five seconds, so missed throws don't pile up in the
        // scene.
        Component::Destroy(&g, 5.0f);
    }});
}
