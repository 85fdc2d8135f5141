// Boxes.h -- the loot box: one gift opens into two random awards from a four-entry table.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "economy/Award.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

class Animator;
class Bag;
class Button;
class GameObject;
class Image;
class Sprite;
class Text;

// One award's display on the box: its object, count text and image.
struct AwardConstruct {
    Ref<GameObject> award;
    Ref<Text> count;
    Ref<Image> image;
};

// Ready (ok_set) -> open (awards shown, the gift spent) -> OK (granted, ready again). The awards
// of an open box are granted as OK would when the game is paused or closed, so none is lost.
class Boxes : public Component {
public:
    static constexpr int kEntries = 4;
    // The fallback entry: taken in the last pass and whenever no entry was taken.
    static constexpr int kFallback = 3;

    Ref<Animator> box_anim;
    Ref<Bag> bag;
    Ref<GameObject> off_on_Gift;   // the open-box control
    Ref<GameObject> buttons;       // OK and double
    std::array<AwardStruct, kEntries> awards;
    AwardConstruct award1;
    AwardConstruct award2;
    bool ok_set = true;
    std::array<Award, 2> awards_now;
    Ref<Button> doubleButton;

    void OnEnable() override;
    void Start() override;

    void OpenBox();
    void OnOkButton();
    // After the "Double" rewarded video: doubles both counts once per opened box.
    void OnDoubleRewardButton();
    void CheckOnOff();
    Award GenerateAward() const;
    void WhatDoWithAward(const std::string& name, const std::shared_ptr<Sprite>& sprite, int count);
    // [0, 1, 2] shuffled by three swaps, each with a uniform position in [0, 3).
    static std::array<int, 3> CreateIntMassiv();

    // The draw on its own, for any four-entry table: entries order[0..2] then entry 3, each taken
    // when a roll r in [0, 100) falls below its chance (so 0 % never and 100 % always); none
    // taken, or one without a sprite, gives entry 3; the count in [min, max).
    static Award GenerateAward(const std::array<AwardStruct, kEntries>& table);

    bool isOpen() const { return !ok_set; }

private:
    void ShowAward(const AwardConstruct& display, const Award& award) const;
    void HideAwards() const;

    bool doubled_ = false;
};
