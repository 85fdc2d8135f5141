// BattleTemplates.cpp -- building the battle templates from the fighter catalogue.
#include "scenes/BattleTemplates.h"

#include <string>

#include "battle/AIMedium.h"
#include "battle/AImilli.h"
#include "battle/AIRange.h"
#include "battle/AOEScript.h"
#include "battle/BattleSphere.h"
#include "battle/ConusAttack.h"
#include "battle/FireBall.h"
#include "battle/MiliAttackCheck.h"
#include "battle/MilliAttackCollider.h"
#include "battle/MobletEnemy.h"
#include "battle/OneShotEffect.h"
#include "battle/StannedAOE.h"
#include "battle/TestExplose.h"
#include "motion/CharacterCollider.h"
#include "motion/CharacterMotor.h"
#include "platform/anim/Animator.h"
#include "platform/core/Core.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Primitives.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"
#include "scenes/CreatureBody.h"
#include "scenes/FighterCatalogue.h"
#include "scenes/FighterClips.h"

namespace {

// Turns a fighter catalogue into the prefabs and data objects of a battle. A prefab is a name and
// a function that fills a new GameObject, so nothing enters a scene while the templates are built,
// and the functions must capture by value what they need later. Build makes the effects, area
// attacks and fireball first, since the SOMoblet of each species refers to them, and then a plain
// and an evolved fighter per species, which BuildFighter assembles. Default keeps one shared set,
// and Fighter looks a prefab up by species and form.
PrefabRef MakePrefab(std::string name, std::function<void(GameObject&)> build) {
    return std::make_shared<const Prefab>(Prefab{std::move(name), std::move(build)});
}

// Sets the values the effects share and returns the system for the caller to finish. Particles
// live 0.6 s, so a rate of 60 keeps about 36 of them alive. A rate of 0 gives no steady stream:
// the caller must then set a burst for anything to appear.
ParticleSystem* AddParticles(GameObject& g, Color color, float rate, float size, float speed, bool loop = true,
                             bool play = true) {
    auto* ps = g.AddComponent<ParticleSystem>();
    ps->startColor = color;
    ps->emission.rateOverTime = rate;
    ps->startSize = size;
    ps->startSpeed = speed;
    ps->startLifetime = 0.6f;
    ps->duration = 1.0f;
    ps->loop = loop;
    ps->playOnAwake = play;
    ps->useAutoRandomSeed = false;
    ps->colorOverLifetime.enabled = true;
    ps->material = Material::Create(ShaderKind::Particle, BlendMode::Additive);
    return ps;
}

GameObject* Child(GameObject& parent, const std::string& name, Vector3 local) {
    GameObject* g = parent.scene().CreateObject(name, &parent.transform());
    g->transform().SetLocalPosition(local);
    return g;
}

// An effect played once, gone after `seconds`.
PrefabRef OneShot(std::string name, Color color, float seconds, int burst) {
    return MakePrefab(std::move(name), [color, seconds, burst](GameObject& g) {
        // With a rate of 0 and no loop, the burst is the whole effect. The object's lifetime
        // should not fall below the particles' 0.6 s, which FireImpact just meets, or they vanish
        // early.
        ParticleSystem* ps = AddParticles(g, color, 0.0f, 0.3f, 3.0f, false);
        ps->emission.burstCount = burst;
        ps->shape.shapeType = ParticleSystemShapeType::Sphere;
        g.AddComponent<OneShotEffect>()->lifetime = seconds;
    });
}

std::shared_ptr<Sprite> Portrait(Color c) {
    auto texture = std::make_shared<Texture2D>(8, 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            // Two dark pixels, at (2, 5) and (5, 5), make the eyes; the rest takes the given
            // colour.
            const bool eye = y == 5 && (x == 2 || x == 5);
            texture->SetPixel(x, y, eye ? Color(0.05f, 0.05f, 0.05f, 1.0f) : c);
        }
    // Comes after the last SetPixel, as the pixels written take effect in the texture with this
    // call.
    texture->Apply();
    return Sprite::Create(texture);
}

// What distinguishes one fighter prefab from another. The prefab's function holds a copy, whose
// shared pointers keep the data, portrait and effect alive as long as the prefab.
struct FighterForm {
    int species = 0;
    bool evolved = false;
    std::shared_ptr<const SOMoblet> moblet;
    std::shared_ptr<Sprite> portrait;
    PrefabRef sparkles;
};

// Assembles a complete fighter on g. The species index is used without a range check, so it must
// be valid; Build passes 0 up to kCount - 1. Sizes and offsets from the catalogue are multiplied
// by scale, so an evolved fighter's reach and strike grow with its body.
void BuildFighter(GameObject& g, const FighterCatalogue& c, const FighterForm& form) {
    const FighterCatalogue::Species& s = c.species[static_cast<size_t>(form.species)];
    const float scale = form.evolved ? c.evolvedScale : 1.0f;
    g.tag = "BotCollider";

    auto* volume = g.AddComponent<CapsuleCollider>();
    volume->radius = c.capsuleRadius * scale;
    volume->height = c.capsuleHeight * scale;
    // Half the height puts the capsule's bottom at the object's origin: a height of 2 gives a
    // centre at 1, so the origin is at the feet.
    volume->center = Vector3(0.0f, volume->height * 0.5f, 0.0f);
    auto* collider = g.AddComponent<CharacterCollider>();
    // Copied from the capsule so that the motion code and the physics volume agree on the
    // fighter's size.
    collider->radius = volume->radius;
    collider->height = volume->height;
    g.AddComponent<CharacterMotor>();
    auto* animator = g.AddComponent<Animator>();
    animator->controller = FighterClips::For(s.kind);

    // Every kind needs a case that sets this, because the lines after the switch use it without a
    // test.
    Battled* fighter = nullptr;
    switch (s.kind) {
        case TypeMoblet::mili: {
            auto* f = g.AddComponent<AImilli>();
            GameObject* strike = Child(g, "Strike", Vector3::zero());
            auto* box = strike->AddComponent<BoxCollider>();
            box->isTrigger = true;
            box->center = c.strikeCenter * scale;
            box->size = c.strikeSize * scale;
            // The strike box starts switched off, so it touches nothing until it is enabled.
            box->SetEnabled(false);
            f->maCheck = strike->AddComponent<MiliAttackCheck>();
            f->Ray = &Child(g, "Ray", Vector3(0.0f, 0.5f * scale, 0.0f))->transform();
            GameObject* claws = Child(g, "Claws", c.strikeCenter * scale);
            // Neither looping nor played on awake: it stays silent until played, and each play
            // gives one burst of 12.
            f->claws = AddParticles(*claws, Color(1.0f, 0.95f, 0.8f, 1.0f), 0.0f, 0.25f, 2.0f, false, false);
            f->claws->emission.burstCount = 12;
            GameObject* trails = Child(g, "Trails", Vector3(0.0f, 0.4f * scale, -0.3f));
            AddParticles(*trails, Color(0.9f, 0.9f, 1.0f, 0.8f), 40.0f, 0.2f, 0.5f);
            // This system does play on awake, so it is the inactive object that holds the trails
            // back until they are wanted.
            trails->SetActive(false);
            f->trails = trails;
            fighter = f;
            break;
        }
        case TypeMoblet::medium: {
            auto* f = g.AddComponent<AIMedium>();
            GameObject* cone = Child(g, "Cone", Vector3::zero());
            auto* box = cone->AddComponent<BoxCollider>();
            box->isTrigger = true;
            // Unlike the strike box of the mili kind, this trigger is left enabled from the start.
            box->center = c.coneCenter * scale;
            box->size = c.coneSize * scale;
            f->conus_Check = cone->AddComponent<ConusAttack>();
            GameObject* fx = Child(g, "ConeFx", Vector3(0.0f, c.coneCenter.y * scale, 0.4f * scale));
            // Looping but not played on awake, so once started it runs until it is stopped; the
            // shield below works the same way.
            f->ps_conus = AddParticles(*fx, Color(0.6f, 1.0f, 0.5f, 0.9f), 60.0f, 0.3f, 4.0f, true, false);
            GameObject* shield = Child(g, "ShieldFx", Vector3(0.0f, 0.6f * scale, 0.0f));
            f->ps_shield = AddParticles(*shield, Color(0.5f, 0.8f, 1.0f, 0.7f), 30.0f, 0.5f, 0.3f, true, false);
            f->ps_shield->shape.shapeType = ParticleSystemShapeType::Sphere;
            fighter = f;
            break;
        }
        case TypeMoblet::range: {
            auto* f = g.AddComponent<AIRange>();
            // The kind needs just a muzzle point here; its projectile comes through the SOMoblet,
            // where Build sets fireball for this kind alone.
            f->gm_check_angle = &Child(g, "Muzzle", c.muzzle * scale)->transform();
            fighter = f;
            break;
        }
    }
    fighter->name_critter = s.name;
    fighter->scriptable_obj = form.moblet;
    fighter->anim = animator;
    GameObject* cam = Child(g, "CamLose", c.camLose * scale);
    // Looks back at the creature's face.
    cam->transform().SetLocalEulerAngles(Vector3(10.0f, 180.0f, 0.0f));
    fighter->cam_lose = &cam->transform();

    GameObject* reach = Child(g, "Reach", Vector3(0.0f, c.reachHeight * scale, 0.0f));
    // The reach has its own child object, which keeps this trigger apart from the fighter's body
    // capsule.
    auto* sphere = reach->AddComponent<SphereCollider>();
    sphere->isTrigger = true;
    sphere->radius = c.reachRadius * scale;
    fighter->mac = reach->AddComponent<MilliAttackCollider>();

    auto* pe = g.AddComponent<MobletEnemy>();
    pe->this_battle_script = fighter;
    pe->portrait = form.portrait;
    pe->sparcles_scale = form.sparkles;
    // The species' own body, the one wild creatures wear, scaled to the fighter's collider height.
    if (GameObject* body = CreatureBody::Build(g, form.species, form.evolved)) {
        // The factor is the wanted height over the body's own height: a body 2 high under a
        // collider 3 high gets 1.5. The evolved scale is already in the collider height and must
        // not be applied again. Without a body the fighter still has its colliders and scripts.
        const float k = c.capsuleHeight * scale / CreatureBody::Height(form.species, form.evolved);
        body->transform().SetLocalScale(Vector3(k, k, k));
    }
}

}  // namespace

BattleTemplates BattleTemplates::Build(const FighterCatalogue& c) {
    BattleTemplates t;
    // The fighter prefabs capture this by value, so they do not depend on the caller's catalogue
    // staying alive.
    const FighterCatalogue catalogue = c;
    t.impact = OneShot("FireImpact", Color(1.0f, 0.55f, 0.15f, 1.0f), 0.6f, 24);
    t.sparkles = OneShot("Sparkles", Color(1.0f, 1.0f, 0.7f, 1.0f), 3.0f, 40);

    // Taken out as a plain number, so the prefab carries one float instead of a whole catalogue.
    const float slow_radius = c.slowRadius;
    t.slow_area = MakePrefab("SlowArea", [slow_radius](GameObject& g) {
        auto* sphere = g.AddComponent<SphereCollider>();
        sphere->isTrigger = true;
        sphere->radius = slow_radius;
        g.AddComponent<AOEScript>();
        // The particles spread over the same radius as the trigger, so what is seen matches the
        // area that acts.
        AddParticles(g, Color(0.7f, 0.6f, 1.0f, 0.6f), 30.0f, 0.6f, 0.4f)->shape.radius = slow_radius;
    });
    // One recipe for both blasts; the flag chooses the component, and the size, delays and colour
    // come from the arguments.
    auto blast = [](std::string name, FighterCatalogue::Blast b, Color color, bool stun) {
        return MakePrefab(std::move(name), [b, color, stun](GameObject& g) {
            auto* box = g.AddComponent<BoxCollider>();
            box->isTrigger = true;
            box->size = b.size;
            // The box stands on the origin: a height of 3 gives a centre at 1.5, and it covers 0
            // to 3.
            box->center = Vector3(0.0f, b.size.y * 0.5f, 0.0f);
            // Starts disabled, so the blast touches nothing at the moment it appears.
            box->SetEnabled(false);
            // The casts give both branches the common base type, which the conditional operator
            // needs, as the two classes are different pointer types.
            DelayedBlast* d = stun ? static_cast<DelayedBlast*>(g.AddComponent<StannedAOE>())
                                   : static_cast<DelayedBlast*>(g.AddComponent<TestExplose>());
            d->time_delay = b.time_delay;
            d->time_destroy = b.time_destroy;
            AddParticles(g, color, 50.0f, 0.5f, 2.0f)->shape.radius = b.size.x * 0.5f;
        });
    };
    t.stun_blast = blast("StunBlast", c.stunBlast, Color(1.0f, 1.0f, 0.4f, 0.8f), true);
    t.knock_blast = blast("KnockBlast", c.knockBlast, Color(1.0f, 0.4f, 0.2f, 0.8f), false);

    const float speed = c.fireballSpeed;
    const float radius = c.fireballRadius;
    // The fireball's function copies this reference, so t.impact has to be made before this line;
    // otherwise the copy would stay empty.
    const PrefabRef impact = t.impact;
    t.fireball = MakePrefab("FireBall", [speed, radius, impact](GameObject& g) {
        g.tag = "FireBall";
        auto* sphere = g.AddComponent<SphereCollider>();
        sphere->isTrigger = true;
        sphere->radius = radius;
        // Raised by its radius, so the ball rests on its origin; the visible core below is raised
        // by the same amount.
        sphere->center = Vector3(0.0f, radius, 0.0f);
        auto* body = g.AddComponent<Rigidbody>();
        body->useGravity = false;
        auto* collider = g.AddComponent<CharacterCollider>();
        collider->radius = radius;
        // A height of twice the radius reduces the capsule to a sphere, the same shape as the
        // trigger: radius 0.5 gives height 1.
        collider->height = 2.0f * radius;
        auto* f = g.AddComponent<FireBall>();
        f->speed = speed;
        f->destr_gm = impact;
        AddParticles(g, Color(1.0f, 0.5f, 0.1f, 1.0f), 60.0f, 0.35f, 0.3f)->shape.radius = radius;
        GameObject* core = g.scene().CreateObject("Core", &g.transform());
        core->transform().SetLocalPosition(Vector3(0.0f, radius, 0.0f));
        core->transform().SetLocalScale(Vector3::one() * (2.0f * radius));
        core->AddComponent<MeshFilter>()->mesh = Primitives::Sphere(12, 8);
        auto glow = Material::Create(ShaderKind::Unlit);
        glow->color = Color(1.0f, 0.45f, 0.1f, 1.0f);
        core->AddComponent<MeshRenderer>()->SetMaterial(glow);
    });

    const float arena_radius = c.arenaRadius;
    t.arena = MakePrefab("BattleSphere", [arena_radius](GameObject& g) {
        auto* sphere = g.AddComponent<SphereCollider>();
        sphere->isTrigger = true;
        sphere->radius = arena_radius;
        g.AddComponent<BattleSphere>();
    });

    for (int i = 0; i < MobletNames::kCount; ++i) {
        // The catalogue must hold at least kCount species, in the order of the species numbers,
        // because the index is not checked.
        const FighterCatalogue::Species& s = c.species[static_cast<size_t>(i)];
        for (bool evolved : {false, true}) {
            auto so = std::make_shared<SOMoblet>();
            so->type = s.kind;
            so->_startHP = s.startHP;
            so->_startMoveSpeed = s.startMoveSpeed;
            // The kind decides the area attack: mili gets the slowing area, medium the stun blast
            // and range the knock blast. All three must already be built, since the reference is
            // copied here.
            so->AOE = s.kind == TypeMoblet::mili ? t.slow_area : (s.kind == TypeMoblet::medium ? t.stun_blast : t.knock_blast);
            so->fireball = s.kind == TypeMoblet::range ? t.fireball : nullptr;
            // Area effects lie flat on the ground as made.
            so->startRotationAOE = Vector3::zero();
            FighterForm form{i, evolved, so, Portrait(evolved ? s.evolvedColor : s.color), t.sparkles};
            // Only the plain form's portrait is kept in the table; the evolved one is reached
            // through its own fighter.
            if (!evolved) t.portrait[static_cast<size_t>(i)] = form.portrait;
            const std::string name = s.name + (evolved ? "BattleEvolve" : "Battle");
            // The form carries the same SOMoblet that goes into the table below, so a fighter and
            // the table share one data object.
            PrefabRef fighter = MakePrefab(name, [catalogue, form](GameObject& g) { BuildFighter(g, catalogue, form); });
            (evolved ? t.moblet_evolve : t.moblet)[static_cast<size_t>(i)] = so;
            (evolved ? t.battle_evolve : t.battle)[static_cast<size_t>(i)] = fighter;
        }
    }
    return t;
}

const BattleTemplates& BattleTemplates::Default() {
    // Built on the first call and kept for the rest of the run, so every caller gets the same
    // prefabs.
    static const BattleTemplates templates = Build(FighterCatalogue::Default());
    return templates;
}

const PrefabRef& BattleTemplates::Fighter(int species, bool evolved) const {
    // The function returns a reference, so the empty result needs an object that outlives the
    // call.
    static const PrefabRef none;
    // A species of -1 or kCount gives the empty reference, which callers must test before they
    // build from it.
    if (species < 0 || species >= MobletNames::kCount) return none;
    return (evolved ? battle_evolve : battle)[static_cast<size_t>(species)];
}
