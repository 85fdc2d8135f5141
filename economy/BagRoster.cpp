// BagRoster.cpp -- the bag's roster half: creature buttons, selection, stat points, evolution, revival, tutorial.
#include "economy/Bag.h"

#include <initializer_list>
#include <string>

#include "audio/GameSound.h"
#include "creatures/Serial.h"
#include "economy/Boxes.h"
#include "player/Builder.h"
#include "world/Map.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/routine/Routine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {

// Keeps the bag's buttons, selection and summon slot in step with the saved roster. A press
// changes the store through Serial, then the display methods read it back through View() and
// redraw, so a change has to be stored before its redraw. now_button_bag is the button picked in
// the bag and index_summon the creature on the summon button; Select_Button copies the first to
// the second. kogo_resat carries a creature's name from a press to the egg or video revive.
// InitialiseRoster comes first, since it finds the images the others draw on.
void Show(const Ref<GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// Guards the array indexing: -1, which stands for nothing selected, fails here, and so does a slot
// count that has reached kButtons.
bool InSlots(int k) { return k >= 0 && k < Bag::kButtons; }

}  // namespace

void Bag::InitialiseRoster() {
    if (summon_button) {
        Transform& t = summon_button->transform();
        if (t.childCount() > 0) image_summoned = t.GetChild(0)->gameObject().GetComponent<Image>();
        // Stays disabled until Select_Button puts a creature on it.
        summon_button->interactable = false;
    }
    canv_this = GetComponent<Canvas>();
    index_summon = -1;
    now_button_bag = -1;
    if (!map) map = FindObjectOfType<Map>();
    Serial serial;
    for (int k = 0; k < kButtons; ++k) {
        GameObject* button = buttons_array_bag[k];
        if (!button) continue;
        Transform& t = button->transform();
        // Child order matters: child 0 of a button holds the creature's image, child 1 the marker
        // shown while that creature is dead.
        if (t.childCount() > 0) buttons__[k] = t.GetChild(0)->gameObject().GetComponent<Image>();
        if (t.childCount() > 1) ads_sprite[k] = &t.GetChild(1)->gameObject();
        const std::string name = serial.Is_Tikkit_Inv_Active(k);
        button->SetActive(!name.empty());
        if (name.empty()) continue;
        Check_Sprite(k);
        if (k == 0) {
            // Set before the two calls below, which read it. With slot 0 empty it stays -1 and
            // nothing is selected.
            now_button_bag = 0;
            SetStatsInBag();
            SetClassInBag();
        }
    }
    // Runs after the loop, because it draws on the ads_sprite entries found there.
    Reset_Death_Live(-1);
    CheckStats_Evolve_Active();
    SetSpriteFullRostMoblet();
}

// --- called from other objects ---

void Bag::GameIsStart() { InitialiseTutorial(); }

void Bag::SetButtonMetod() { Set_Button(Serial().Get_Inv_Now_Count()); }

// The creature must already be stored at the slot the count points to: its name is read from there
// for the picture, and then the count moves on. SetButtonMetod passes that same count as k, so
// button and slot agree.
void Bag::Set_Button(int k) {
    Serial serial;
    const int slot = serial.Get_Inv_Now_Count();
    // A full roster (or a count out of range) has no button left to fill.
    if (!InSlots(k) || !InSlots(slot)) return;
    if (buttons_array_bag[k]) buttons_array_bag[k]->SetActive(true);
    const int sprite = get_tikkit_at_name(serial.Is_Tikkit_Inv_Active(slot));
    if (buttons__[k] && sprite >= 0) buttons__[k]->sprite = sprite_tikkits[sprite];
    serial.Increase_Count_Inv();
    Reset_Death_Live(k);
}

void Bag::Check_Summon_Image() {
    if (!image_summoned || !InSlots(index_summon)) return;
    const int sprite = get_tikkit_at_name(Serial().Is_Tikkit_Inv_Active(index_summon));
    if (sprite >= 0) image_summoned->sprite = sprite_tikkits[sprite];
}

// Stores first and redraws after, as both redraws read the alive flag back through View(). A name
// that is not in the roster changes nothing.
void Bag::SetLIveDeath(const std::string& name, bool alive) {
    Serial serial;
    const int slot = serial.Get_Inv_Count_OfTikkim(name);
    if (slot < 0) return;
    serial.Set_Death_Live(slot, alive);
    Reset_Death_Live(slot);
    CheckStats_Evolve_Active();
}

// A name outside these nine gives null, on which SetClassInBag hides the icon.
std::shared_ptr<Sprite> Bag::get_ClassSpriteAtName(const std::string& name) const {
    if (name == "Bulb" || name == "Eve" || name == "Rat") return classes_sp[0];
    if (name == "Bat" || name == "Whisp" || name == "Waterboy") return classes_sp[1];
    if (name == "Bee" || name == "Charm" || name == "Gloomer") return classes_sp[2];
    return nullptr;
}

// Empty without a camera or a map; Summon then brings out no creature.
std::optional<Vector3i> Bag::GetCursor(bool inside) const {
    const Transform* cam = cameraTrans.get();
    const Map* m = map.get();
    if (!cam || !m) return std::nullopt;
    return Builder::CursorFrom(*m, *cam, inside);
}

// Gives an index into sprite_tikkits, where the evolved pictures follow the plain ones: a name at
// index 2 gives 2, or 2 + kCount once evolved. An unknown name gives -1, and the callers then keep
// the old picture.
int Bag::get_tikkit_at_name(const std::string& name) const {
    const int index = MobletNames::IndexOf(name);
    if (index < 0) return -1;
    return Serial().GetEvolveStatusForName(name) ? index + MobletNames::kCount : index;
}

// --- bound to controls ---

void Bag::OnBag() {
    GameSound::Ui(Sfx::PanelOpen);
    // Going by InitialiseTutorial, tutor_is_gone is true while the first-time hints are in use.
    // Hint 5 comes up here once hint 2 no longer exists, and until Select_Button destroys it.
    if (tutor_is_gone && !tutorials[2] && tutorials[5]) {
        for (int h : {0, 1, 3, 4}) Show(tutorials[h], false);
        Show(tutorials[5], true);
    }
    if (snaredex) snaredex->SetEnabled(true);
    // One read of the roster serves all the redraws below, since View() returns batch_ while it is
    // set. It has to be dropped afterwards, or later presses would draw from this old copy.
    batch_ = RosterView::Read();
    // Comes before the redraws, which show whatever is selected: a roster that was empty at the
    // start gets its first creature selected here.
    if (now_button_bag < 0 && batch_->Filled(0)) now_button_bag = 0;
    CheckStats_Evolve_Active();
    Reset_Sprites();
    SetStatsInBag();
    SetClassInBag();
    SetSpriteFullRostMoblet();
    Check_Interacteble();
    batch_.reset();
    if (canv_this) canv_this->SetEnabled(false);
    // The touch controls go while the bag is open (closing it shows them again).
    if (cf_2) cf_2->SetEnabled(false);
    if (box) box->CheckOnOff();
}

void Bag::OnBagClose() {
    GameSound::Ui(Sfx::PanelClose);
    if (snaredex) snaredex->SetEnabled(false);
    if (cf_2) cf_2->SetEnabled(true);
    // The bag's own canvas holds the button that opens it again.
    if (canv_this) canv_this->SetEnabled(true);
}

void Bag::OnButton_1(int k) {
    Serial serial;
    // Only a shown button (a filled slot) selects.
    if (!InSlots(k) || serial.Is_Tikkit_Inv_Active(k).empty()) return;
    if (tutor_is_gone && tutorials[6]) {
        for (int h : {0, 1, 3, 4, 5}) Show(tutorials[h], false);
        Show(tutorials[6], true);
    }
    now_button_bag = k;
    CheckStats_Evolve_Active();
    SetSpriteFullRostMoblet();
    // A dead creature cannot be chosen for summoning: Select is disabled and the name is kept for
    // the revive by eggs or video.
    if (serial.is_ALIVE(k)) {
        if (Select) Select->interactable = true;
        SetStatsInBag();
        SetClassInBag();
    } else {
        kogo_resat = serial.Is_Tikkit_Inv_Active(k);
        if (Select) Select->interactable = false;
    }
}

void Bag::StatsIncreaseButtons(int i) {
    if (stats_all.value() <= 0) {
        ShowPanel(panel_NotEnoughStats);
        return;
    }
    // With nothing selected there is no creature to raise: refuse without spending.
    Serial serial;
    const std::string name = InSlots(now_button_bag) ? serial.Is_Tikkit_Inv_Active(now_button_bag) : "";
    if (name.empty()) return;
    // The position in the list picks the stat, and each button adds one point: button 0 to the
    // third, 1 to the first, 2 to the second.
    if (i == 0) serial.AddStatOfTikkit(name, {0, 0, 1});
    else if (i == 1) serial.AddStatOfTikkit(name, {1});
    else if (i == 2) serial.AddStatOfTikkit(name, {0, 1});
    DecreaseAllCountStats(1);
    SetStatsInBag();
    // The point is stored under the creature's name, so that creature, if it is already out, has
    // to reload its stats. With another one out there is nothing to reload.
    if (pAI.CurrentCreatureName && pAI.CurrentCreatureName() == name && pAI.ReloadCreatureStats) pAI.ReloadCreatureStats();
}

void Bag::On_UP_Button_0() {
    Serial serial;
    const std::string name = InSlots(now_button_bag) ? serial.Is_Tikkit_Inv_Active(now_button_bag) : "";
    if (name.empty()) return;
    if (egs.value() < kEvolveCost) {
        ShowPanel(panel_NotEnoughEggs);
        return;
    }
    if (serial.GetEvolveStatusForName(name)) return;
    // The evolved status is stored before the pictures are drawn, because get_tikkit_at_name
    // chooses between plain and evolved by it.
    serial.SetEvolveForName(name);
    SetStatsInBag();
    SetClassInBag();
    Egs_Set(-kEvolveCost);
    Check_Sprite(now_button_bag);
    if (now_button_bag == index_summon) Check_Summon_Image();
    if (pAI.CurrentCreatureName && pAI.CurrentCreatureName() == name && pAI.EvolveCreature) pAI.EvolveCreature();
    // Takes the same path as a press on the button, which redraws the evolve control and the full
    // picture.
    OnButton_1(now_button_bag);
}

void Bag::Select_Button() {
    Serial serial;
    if (!InSlots(now_button_bag) || serial.Is_Tikkit_Inv_Active(now_button_bag).empty()) return;
    if (image_summoned && !image_summoned->gameObject().activeSelf()) {
        image_summoned->gameObject().SetActive(true);
        if (summon_button) summon_button->interactable = true;
    } else if (summon_button) {
        summon_button->interactable = true;
    }
    if (tutor_is_gone) {
        for (int h : {0, 1, 3, 4, 5, 6}) Show(tutorials[h], false);
        // Destroyed and also reset, so that the tests in OnBag and OnButton_1 find null and do not
        // bring these hints back.
        for (int h : {5, 6}) {
            if (tutorials[h]) Destroy(tutorials[h].get());
            tutorials[h].reset();
        }
        Show(tutorials[8], true);
    }
    if (ads_summon) ads_summon->gameObject().SetActive(!serial.is_ALIVE(now_button_bag));
    // The index changes first, as Check_Summon_Image draws the creature it points to.
    index_summon = now_button_bag;
    Check_Summon_Image();
}

void Bag::Summon() {
    Serial serial;
    if (!InSlots(now_button_bag) || !InSlots(index_summon)) return;
    if (tutorials[8]) {
        tutorials[8]->SetActive(false);
        Destroy(tutorials[8].get());
        tutorials[8].reset();
    }
    const std::optional<Vector3i> cell = GetCursor(false);
    const std::string name = serial.Is_Tikkit_Inv_Active(index_summon);
    if (name.empty()) return;
    // A dead creature is offered for revival instead, and its name goes to kogo_resat, which both
    // revive paths read.
    if (!serial.is_ALIVE(index_summon)) {
        ShowPanel(panel_RewardedHealMoblet);
        kogo_resat = name;
        return;
    }
    // One creature at a time: with one already out, or with no cell from GetCursor, the press
    // summons nothing.
    const bool creatureOut = pAI.CurrentCreatureName && !pAI.CurrentCreatureName().empty();
    // Half a unit is taken off the height: cell (4, 10, 7) gives the position (4, 9.5, 7).
    if (cell && !creatureOut && pAI.SummonCreature)
        pAI.SummonCreature(name, Vector3(static_cast<float>(cell->x), static_cast<float>(cell->y) - 0.5f,
                                         static_cast<float>(cell->z)));
}

void Bag::on_ResButonInBagClick() { ShowPanel(panel_RewardedHealMoblet); }

// An empty name, or one the roster lacks, counts as not dead, so neither eggs nor a video are
// spent on it.
bool Bag::ReviveTargetIsDead() {
    Serial serial;
    const int slot = kogo_resat.empty() ? -1 : serial.Get_Inv_Count_OfTikkim(kogo_resat);
    return slot >= 0 && !serial.is_ALIVE(slot);
}

void Bag::Res_tikkitForEggs() {
    // A creature that lives (or none at all) is refused before anything is asked or spent: the
    // name stays set after a revive, so a second press names a living creature.
    if (!ReviveTargetIsDead()) return;
    if (egs.value() < kReviveCost) {
        ShowPanel(panel_NotEnoughEggs);
        return;
    }
    Egs_Set(-kReviveCost);
    SetLIveDeath(kogo_resat, true);
    // Picking the dead creature disabled Select; with the alive flag now stored, this enables it
    // again without another press.
    Check_Interacteble();
    if (panel_RewardedHealMoblet) panel_RewardedHealMoblet->SetActive(false);
}

void Bag::OnValueChange(bool on) {
    if (pAI.SetAutoJump) pAI.SetAutoJump(on);
}

void Bag::OPENGM(GameObject* object) {
    // The state is tested before it changes, so opening a panel that is already open makes no
    // sound.
    if (object && !object->activeSelf()) GameSound::Ui(Sfx::PanelOpen);
    if (object) object->SetActive(true);
}

void Bag::Close(GameObject* object) {
    if (object && object->activeSelf()) GameSound::Ui(Sfx::PanelClose);
    if (object) object->SetActive(false);
}

// --- display ---

const RosterView& Bag::View() {
    // Outside a batch each call reads the roster anew into fresh_, so a reference from an earlier
    // call then shows the new contents.
    if (batch_) return *batch_;
    fresh_ = RosterView::Read();
    return fresh_;
}

void Bag::SetStatsInBag() {
    const RosterView& v = View();
    if (!v.Filled(now_button_bag)) return;
    const MobletStats& s = v.stats[now_button_bag];
    // The texts in stats[] have to be wired in this same order: speed, attack, health.
    const int values[3] = {s.speed, s.attack, s.health};
    for (int i = 0; i < 3; ++i)
        if (stats[i]) stats[i]->text = std::to_string(values[i]);
}

void Bag::SetClassInBag() {
    const RosterView& v = View();
    if (!v.Filled(now_button_bag) || !class_image) return;
    class_image->sprite = get_ClassSpriteAtName(v.name[now_button_bag]);
    // An image without a sprite draws a plain rectangle: no icon, nothing shown.
    class_image->gameObject().SetActive(class_image->sprite != nullptr);
}

void Bag::SetSpriteFullRostMoblet() {
    if (!sprite_full_rost_tikkit) return;
    const int sprite = View().SpriteIndex(now_button_bag);
    sprite_full_rost_tikkit->gameObject().SetActive(sprite >= 0);
    if (sprite >= 0) sprite_full_rost_tikkit->sprite = sprite_tikkits_full[sprite];
}

void Bag::CheckStats_Evolve_Active() {
    const RosterView& v = View();
    if (!v.Filled(now_button_bag)) {
        Show(Level_Evolve, false);
        return;
    }
    Show(Level_Evolve, true);
    Show(evolve_GM, !v.stats[now_button_bag].is_Evolve);
    Show(res_GM, !v.alive[now_button_bag]);
}

// With k == -1 the markers of all buttons are redrawn but the summon button's is left alone; a
// single slot updates that one too when it is the creature on the summon button.
void Bag::Reset_Death_Live(int k) {
    const RosterView& v = View();
    if (k == -1) {
        for (int i = 0; i < kButtons; ++i) Show(ads_sprite[i], v.Filled(i) && !v.alive[i]);
        return;
    }
    if (!InSlots(k)) return;
    const bool dead = v.Filled(k) && !v.alive[k];
    Show(ads_sprite[k], dead);
    if (k == index_summon && ads_summon) ads_summon->gameObject().SetActive(dead);
}

void Bag::Check_Interacteble() {
    const RosterView& v = View();
    if (!v.Filled(now_button_bag) || !Select) return;
    Select->interactable = v.alive[now_button_bag];
}

void Bag::Reset_Sprites() {
    const RosterView& v = View();
    for (int k = 0; k < kButtons; ++k)
        if (buttons__[k] && v.SpriteIndex(k) >= 0) buttons__[k]->sprite = sprite_tikkits[v.SpriteIndex(k)];
}

void Bag::Check_Sprite(int k) {
    if (!InSlots(k) || !buttons__[k]) return;
    const int sprite = View().SpriteIndex(k);
    if (sprite >= 0) buttons__[k]->sprite = sprite_tikkits[sprite];
}

// --- tutorial ---

void Bag::InitialiseTutorial() {
    if (Serial().is_FirstTime()) {
        // While this is true, ShowInters holds its adverts back.
        tutor_is_gone = true;
        StartCoroutine(HintRoutine());
        return;
    }
    tutor_is_gone = false;
    // Past the first game the hints are removed for good. The reset leaves null, so tests such as
    // the one in Summon skip them.
    for (Ref<GameObject>& hint : tutorials) {
        if (hint) Destroy(hint.get());
        hint.reset();
    }
}

// Hint 0 stands for 5 seconds and hint 1 for the next 6, so the pair ends 11 seconds after the
// start.
Routine Bag::HintRoutine() {
    Show(tutorials[0], true);
    co_await WaitForSeconds(5.0f);
    Show(tutorials[0], false);
    Show(tutorials[1], true);
    co_await WaitForSeconds(6.0f);
    Show(tutorials[1], false);
}
