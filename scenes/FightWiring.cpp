// FightWiring.cpp -- building the fight's widgets and filling the calls between fight and game.
#include "scenes/FightWiring.h"

#include <string>

#include "battle/BattleHooks.h"
#include "battle/MobletEnemy.h"
#include "creatures/BotMobletAI.h"
#include "creatures/MobletPlayer.h"
#include "creatures/PlayerAI.h"
#include "creatures/SOAllMoblets.h"
#include "creatures/Serial.h"
#include "creatures/SnareBallGo.h"
#include "creatures/SpawnController.h"
#include "economy/Bag.h"
#include "platform/core/Core.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"
#include "platform/services/Debug.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "player/Builder.h"
#include "scenes/CompanionTemplates.h"
#include "scenes/FightHud.h"
#include "scenes/PlayerObject.h"
#include "scenes/WildLife.h"
#include "scenes/WorldHud.h"
#include "world/Map.h"
#include "worldgen/WorldGenerator.h"
#include "ui/WidgetBuild.h"

namespace {

constexpr float kNearRadius = 3.0f;   // the summoned creature counts as near the player within it

using WidgetBuild::MakeWidget;

Text* Label(GameObject& parent, const std::string& text, int size) {
    return WidgetBuild::MakeText(parent, text, size, Color::white());
}

// Makes a 300 by 80 button placed relative to the parent's middle. It does nothing when pressed
// until the caller adds a listener to the Button it gets back.
Button* ButtonIn(GameObject& parent, const std::string& name, const std::string& text, Vector2 at, Color color) {
    GameObject* b = MakeWidget(parent, name, Vector2(0.5f, 0.5f), at, Vector2(300, 80));
    b->AddComponent<Image>()->color = color;
    Label(*b, text, 32);
    return b->AddComponent<Button>();
}

// A message panel with an OK button that hides it.
GameObject* MessagePanel(GameObject& canvas, const std::string& name, const std::string& message) {
    GameObject* panel = MakeWidget(canvas, name, Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(900, 300));
    panel->AddComponent<Image>()->color = Color(0.1f, 0.12f, 0.18f, 0.92f);
    Label(*MakeWidget(*panel, "Message", Vector2(0.5f, 0.5f), Vector2(0, 50), Vector2(860, 120)), message, 40);
    // The listener keeps a Ref and tests it when clicked, so a click that arrives after the panel
    // is gone does nothing. The other listeners and hooks built here follow the same pattern.
    const Ref<GameObject> hide = panel;
    ButtonIn(*panel, "Ok", "OK", Vector2(0, -90), Color(0.3f, 0.6f, 0.3f))->onClick.AddListener([hide] {
        if (hide) hide->SetActive(false);
    });
    // Hidden only once its children are in place; the owner of the pointer shows it when needed,
    // and OK hides it again.
    panel->SetActive(false);
    return panel;
}

// A flat square icon of one colour with a darker rim.
std::shared_ptr<Sprite> Icon(Color c) {
    constexpr int kSize = 8;
    auto texture = std::make_shared<Texture2D>(kSize, kSize);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const bool rim = x == 0 || y == 0 || x == kSize - 1 || y == kSize - 1;
            Color p = rim ? c * 0.6f : c;
            // Scaling a colour by 0.6 scales its alpha too, so alpha is set back to 1 to keep the
            // rim opaque.
            p.a = 1.0f;
            texture->SetPixel(x, y, p);
        }
    // Point filtering keeps the one-texel rim sharp when the 8 by 8 picture is stretched over a
    // much larger image.
    texture->filterMode = FilterMode::Point;
    texture->Apply();
    return Sprite::Create(texture);
}

// The one test for whether a summoned creature is out. An object already marked for destruction
// counts as gone even while it still exists, so a new creature can be summoned without waiting for
// the old one to disappear. The answer should be fetched anew for each use rather than stored.
MobletPlayer* SummonedOut() {
    GameObject* g = PlayerAI::moblet_player.get();
    return g && !g->destroyPending() ? g->GetComponent<MobletPlayer>() : nullptr;
}

// The "fight" prompt: the player's creature's portrait, the word, the opponent's portrait.
GameObject* FightPrompt(GameObject& hud, PlayerAI& controller) {
    // At the right, beside the middle of the screen, where the bot's floating panel seldom is.
    GameObject* prompt = MakeWidget(hud, "FightPrompt", Vector2(1, 0.5f), Vector2(-40, -100), Vector2(560, 120));
    prompt->AddComponent<Image>()->color = Color(0.5f, 0.15f, 0.1f, 0.85f);
    // The controller is given the two portrait images directly, so it can change their sprites
    // without searching the prompt's children.
    controller.playerMobletImage =
        MakeWidget(*prompt, "PlayerPortrait", Vector2(0, 0.5f), Vector2(60, 0), Vector2(96, 96))->AddComponent<Image>();
    Label(*MakeWidget(*prompt, "Words", Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(300, 100)), "Fight", 44);
    controller.enemyMobletImage =
        MakeWidget(*prompt, "EnemyPortrait", Vector2(1, 0.5f), Vector2(-60, 0), Vector2(96, 96))->AddComponent<Image>();
    prompt->SetActive(false);
    controller.startFightImage = prompt;
    controller.non_moblet = Icon(Color(0.4f, 0.4f, 0.4f));
    return prompt;
}

// Shown when the player's creature lost: revive it for a video, or end the fight.
GameObject* WinLosePanel(GameObject& hud, PlayerAI& controller, Bag& bag) {
    GameObject* panel = MakeWidget(hud, "WinLosePanel", Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(900, 340));
    panel->AddComponent<Image>()->color = Color(0.12f, 0.1f, 0.16f, 0.94f);
    Label(*MakeWidget(*panel, "Message", Vector2(0.5f, 0.5f), Vector2(0, 80), Vector2(860, 120)),
          "Your creature lost the fight", 40);
    // Both buttons go through Refs because the panel hangs on the HUD canvas and can outlast the
    // bag or the controller.
    const Ref<Bag> b = &bag;
    const Ref<PlayerAI> c = &controller;
    ButtonIn(*panel, "Revive", "Revive (video)", Vector2(-170, -90), Color(0.25f, 0.45f, 0.7f))->onClick.AddListener([b] {
        if (b) b->Res_Tikkit_InBattle();
    });
    ButtonIn(*panel, "EndFight", "End fight", Vector2(170, -90), Color(0.55f, 0.25f, 0.2f))->onClick.AddListener([c] {
        if (c) c->OnOkClick();
    });
    panel->SetActive(false);
    // The controller holds the hidden panel, since no code here ever shows it.
    controller.panel_win_lose = panel;
    return panel;
}

// The award panel of a won fight, for a bag that has none: two awards, OK and double.
void AwardPanel(GameObject& hud, Bag& bag, PlayerAI& controller) {
    GameObject* panel = MakeWidget(hud, "AwardsForBattle", Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(700, 420));
    panel->AddComponent<Image>()->color = Color(0.1f, 0.16f, 0.12f, 0.94f);
    Label(*MakeWidget(*panel, "Title", Vector2(0.5f, 1), Vector2(0, -50), Vector2(600, 70)), "You won!", 44);
    // Slot i of the panel is image_awards[i] of the bag: 0 stands left of the middle and 1 right
    // of it.
    for (int i = 0; i < 2; ++i) {
        GameObject* icon = MakeWidget(*panel, "Award" + std::to_string(i), Vector2(0.5f, 0.5f),
                                  Vector2(i == 0 ? -120.0f : 120.0f, 30.0f), Vector2(120, 120));
        bag.image_awards[i] = icon->AddComponent<Image>();
        // The count starts empty and its pointer is not kept, so code that fills it has to reach
        // it as a child of the award's icon. Renaming or moving it can break such a lookup.
        Label(*MakeWidget(*icon, "Count", Vector2(0.5f, 0), Vector2(0, -30), Vector2(160, 50)), "", 34);
    }
    const Ref<Bag> b = &bag;
    const Ref<PlayerAI> c = &controller;
    Button* ok = ButtonIn(*panel, "Ok", "OK", Vector2(-95, -96.5f), Color(0.3f, 0.6f, 0.3f));
    // The bag handles its awards before the controller is told that OK was pressed. The two Refs
    // are tested separately, so either call still happens when the other object is gone.
    ok->onClick.AddListener([b, c] {
        if (b) b->OnOkAwardBattle();
        if (c) c->OnOkClick();
    });
    Button* twice = ButtonIn(*panel, "Double", "x2 (video)", Vector2(95, -96.5f), Color(0.25f, 0.45f, 0.7f));
    // Doubling only asks the bag; unlike OK, it neither tells the controller nor hides the panel
    // here.
    twice->onClick.AddListener([b] {
        if (b) b->DoubleAwards_For_Battle();
    });
    // The bag gets both buttons along with the panel, and they are set only when the panel is
    // built here.
    bag.button_Ok_DoubleRewardBattle = ok;
    bag.button_Reward_DoubleRewardBattle = twice;
    panel->SetActive(false);
    bag.panel_AwardsForBattle = panel;
}

// Fills the table of calls through which the battle code reaches the game without knowing its
// classes. The controller and the generator are held as Refs, so a hook called after either is
// gone does nothing. The generator may be null from the start. The same table is later shared by
// the controller, the bot template and the summoned creatures.
std::shared_ptr<BattleHooks> MakeHooks(PlayerAI& controller, WorldGenerator* generator) {
    auto h = std::make_shared<BattleHooks>();
    const Ref<PlayerAI> c = &controller;
    const Ref<WorldGenerator> wg = generator;
    // A fresh Serial is made for each call, so no Serial object has to be kept alive by the hooks.
    h->Get_Inv_Now_Count = [] { return Serial().Get_Inv_Now_Count(); };
    h->CatchThisCritter = [](const std::string& name) { return Serial().CatchThisCritter(name); };
    h->MoveCam_NONCATCHING = [c](Transform* cam, bool opponent_lost, MobletEnemy* pe_player, MobletEnemy* pe_opponent) {
        if (c) c->MoveCam_NONCATCHING(cam, opponent_lost, pe_player, pe_opponent);
    };
    h->StartCatching = [c](Transform* cam, MobletEnemy* beaten) {
        if (c) c->StartBattleCatching(cam, beaten);
    };
    h->FightEnd = [c] {
        if (c) c->FightEnd();
    };
    h->GenerateAwardsForBattle = [c](int own_sum, int opponent_sum) {
        if (c) c->GenerateAwardsForBattle(own_sum, opponent_sum);
    };
    // Reads the static flag at the moment of the call, so callers see the current state and not
    // the one at wiring time.
    h->fightIsGoing = [] { return PlayerAI::fightIsGoing; };
    // Who was hit and how hard is dropped; the controller only learns that a hit took place.
    h->Damaged = [c](const MobletEnemy&, float) {
        if (c) c->NoteHit();
    };
    h->Caught = [c](MobletEnemy& caught) {
        if (c) c->BattleCaught(caught);
    };
    // Null, or a creature without a BotMobletAI such as one that is not a bot, is passed over
    // silently, so the battle code can report either side. MobletWin works the same way.
    h->MobletDeath = [](GameObject* creature) {
        if (auto* ai = creature ? creature->GetComponent<BotMobletAI>() : nullptr) ai->MobletDeath();
    };
    h->MobletWin = [](GameObject* creature) {
        if (auto* ai = creature ? creature->GetComponent<BotMobletAI>() : nullptr) ai->MobletWin();
    };
    h->VanishSummoned = [](GameObject* summoned) {
        if (auto* mp = summoned ? summoned->GetComponent<MobletPlayer>() : nullptr) mp->scaleTR();
    };
    h->ClearOkoloPlayer = [] { MobletPlayer::okolo_player = false; };
    // The first fighter fills pe_bot1 and the next pe_bot2. While pe_bot1 stays set, each later
    // one replaces pe_bot2, and nothing here empties the slots.
    h->RegisterFighter = [wg](Transform* fighter) {
        if (!wg) return;
        if (!wg->pe_bot1)
            wg->pe_bot1 = fighter;
        else
            wg->pe_bot2 = fighter;
    };
    return h;
}

}  // namespace

AwardStruct FightWiring::AwardPoints() {
    // Static, so the icon is painted on the first call and every later AwardStruct shares it.
    static const std::shared_ptr<Sprite> icon = Icon(Color(0.6f, 0.3f, 0.9f));
    return AwardStruct{"Points", icon, 100.0f, 6, 2};
}

BattleAwards::Table FightWiring::AwardTable() {
    // Like the points icon, these four are painted once and shared by every table returned.
    static const std::shared_ptr<Sprite> coins = Icon(Color(1.0f, 0.85f, 0.2f)), balls = Icon(Color(0.9f, 0.15f, 0.15f)),
                                         eggs = Icon(Color(0.95f, 0.95f, 0.85f)), gift = Icon(Color(0.2f, 0.7f, 0.4f));
    return {AwardStruct{"Coins", coins, 60.0f, 60, 20}, AwardStruct{"Balls", balls, 50.0f, 6, 2},
            AwardStruct{"Eggs", eggs, 30.0f, 4, 1}, AwardStruct{"Gift", gift, 15.0f, 2, 1}};
}

// Gathers the pieces from the already built player, HUD, wildlife and generator, then leaves all
// the work to Wire. Those must therefore exist first. A caller with other sources can fill Parts
// itself and call Wire.
FightWiring FightWiring::Build(Scene& scene, const PlayerObject& player, const WorldHud& hud, const WildLife& wild,
                               WorldGenerator& generator) {
    Parts parts;
    parts.controller = wild.controller;
    parts.bag = wild.bag;
    parts.spawner = wild.spawner;
    parts.body = player.body;
    parts.hudCanvas = hud.canvas;
    parts.builder = player.builder;
    // The map is not passed in but looked up on the generator's own object.
    parts.map = generator.gameObject().GetComponent<Map>();
    parts.generator = &generator;
    return Wire(scene, parts);
}

// Puts the named creature into the world as the player's one summoned creature. It answers null
// and changes nothing when one is already out, when the name is unknown or when there is no
// template for it.
GameObject* FightWiring::SummonAt(const std::string& name, Vector3 at, Bag* bag, GameObject* player, Map* map,
                                  std::shared_ptr<const BattleHooks> hooks) {
    const int k = MobletNames::IndexOf(name);
    if (SummonedOut() || k < 0) return nullptr;
    Serial serial;
    // The saved evolve status of this name picks between the normal and the evolved template, so
    // an evolved creature comes out evolved.
    const PrefabRef t = CompanionTemplates::Summoned(k, serial.GetEvolveStatusForName(name));
    if (!t) return nullptr;
    GameObject* made = Component::Instantiate(*t, at, Quaternion::identity());
    // Recorded at once, so SummonedOut finds it and a second summon is refused until this creature
    // is gone.
    PlayerAI::moblet_player = made;
    // These fields are set only after Instantiate has returned, so code of the creature that runs
    // during instantiation cannot rely on the bag, map, stats or hooks.
    if (auto* mp = made->GetComponent<MobletPlayer>()) {
        mp->bag = bag;
        mp->player = player;
        mp->map = map;
        mp->SetNameMobletPlayer(name);
        mp->stats = serial.GetStatsOfMobletForName(name);
        mp->hooks = std::move(hooks);
    }
    return made;
}

// Connects the fight's widgets, the controller, the bag and the spawner. The controller, bag, HUD
// canvas and body are used without a test and must be present; the spawner and the generator may
// be null. It ends by filling the bag's calls, which lead back to the controller and the summoned
// creature.
FightWiring FightWiring::Wire(Scene& scene, const Parts& parts) {
    FightWiring f;
    PlayerAI& controller = *parts.controller;
    Bag& bag = *parts.bag;
    GameObject& canvas = *parts.hudCanvas;
    // Made first because the controller, the bot template and the summon call below all need this
    // same table.
    f.hooks = MakeHooks(controller, parts.generator);
    controller.battle_hooks = f.hooks;

    const FightHud fight_hud = FightHud::Build(scene);
    controller.pbp_player = fight_hud.pbp_player;
    controller.pbp_enemy = fight_hud.pbp_enemy;
    controller.fight_canvas = fight_hud.canvas->GetComponent<Canvas>();
    // The HP bars start switched off through their Canvas component; their objects stay active,
    // and the controller holds the canvas to turn it on.
    controller.fight_canvas->SetEnabled(false);

    f.fightPrompt = FightPrompt(canvas, controller);
    f.winLosePanel = WinLosePanel(canvas, controller, bag);
    // Only panels the bag lacks are made, so a bag that comes with its own keeps them and their
    // buttons.
    if (!bag.panel_AwardsForBattle) AwardPanel(canvas, bag, controller);
    if (!bag.panel_NotEnoughEnergy) bag.panel_NotEnoughEnergy = MessagePanel(canvas, "NotEnoughEnergy", "Not enough energy");
    if (!bag.panel_NoMobletPlayer)
        bag.panel_NoMobletPlayer = MessagePanel(canvas, "NoMobletPlayer", "Summon a creature from the bag first");

    controller.award_points = AwardPoints();
    controller.awards_for_battle_constr = AwardTable();
    // CheckTable answers an empty string for a good table and otherwise the reason for refusing
    // it. A refused table is replaced by an empty one, so the fight never draws from bad entries
    // and the game carries on after the log line.
    if (const std::string why = BattleAwards::CheckTable(controller.awards_for_battle_constr); !why.empty()) {
        Debug::LogError("Battle awards: the table is refused (" + why + "); won fights give the first award only");
        controller.awards_for_battle_constr = {};
    }

    // The summoned creature is near the player inside this sphere.
    GameObject* near = scene.CreateObject("Near", &parts.body->transform());
    auto* sphere = near->AddComponent<SphereCollider>();
    // A trigger reports what enters it without pushing it away, so the creature can walk right up
    // to the player.
    sphere->isTrigger = true;
    sphere->radius = kNearRadius;
    // Raised above the body's origin: at scale 1 the sphere reaches from 2.1 below it to 3.9
    // above.
    sphere->center = Vector3(0, 0.9f, 0);

    // A body without a SnareBallGo is accepted and simply gets no recall ball.
    if (auto* snare = parts.body->GetComponent<SnareBallGo>()) snare->snareball = CompanionTemplates::RecallBall();

    if (SpawnController* sc = parts.spawner) {
        // One bot template carries the hooks for every species, while the meshes are handed over
        // separately by index; entry k must stay the mesh of BotMesh(k).
        sc->player_bot = CompanionTemplates::Bot(CompanionTemplates::All(), f.hooks);
        for (int k = 0; k < SpawnController::kBotMeshes; ++k) sc->meshes[k] = CompanionTemplates::BotMesh(k);
    }

    // The bag keeps the calls below after this function has returned, so they capture Refs and a
    // shared pointer by value. Capturing the local references or parts would leave them dangling.
    const Ref<GameObject> body = parts.body;
    const Ref<Bag> b = &bag;
    const Ref<PlayerAI> c = &controller;
    const Ref<Map> map = parts.map;
    const std::shared_ptr<const BattleHooks> hooks = f.hooks;
    // With no creature out the name is an empty string, so the bag can ask at any time.
    bag.pAI.CurrentCreatureName = [] {
        MobletPlayer* mp = SummonedOut();
        return mp ? mp->Name : std::string();
    };
    // Reads the saved stats again under the creature's current name; a creature that is not out
    // needs nothing, as SummonAt loads them when it appears.
    bag.pAI.ReloadCreatureStats = [] {
        if (MobletPlayer* mp = SummonedOut()) mp->stats = Serial().GetStatsOfMobletForName(mp->Name);
    };
    bag.pAI.EvolveCreature = [] {
        if (MobletPlayer* mp = SummonedOut()) mp->Evolve_This_Moblet();
    };
    // The bag picks the place: the empty cell before the aimed face, within the builder's reach.
    bag.pAI.SummonCreature = [body, b, map, hooks](const std::string& name, Vector3 at) {
        // The Refs become plain pointers only at the moment of the call. SummonAt's answer is
        // dropped, so a refused summon is not reported to the bag from here.
        SummonAt(name, at, b.get(), body.get(), map.get(), hooks);
    };
    bag.pAI.OnResButtonClick = [c] {
        if (c) c->OnResButtonClick();
    };
    bag.pAI.OnOkClick = [c] {
        if (c) c->OnOkClick();
    };
    return f;
}
