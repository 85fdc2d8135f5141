// PersChooseTest.cpp -- a chosen skin reaches the material a frame later; numbers outside 0-5 do nothing.
#include <gtest/gtest.h>

#include <memory>

#include "platform/core/Core.h"
#include "platform/render/Material.h"
#include "platform/render/Texture2D.h"
#include "platform/store/ScopedSettings.h"
#include "platform/store/Settings.h"
#include "tests/support/TestEngine.h"
#include "ui/PersChoose.h"

namespace {

// SkinChoose records the choice and raises change_mat; the next engine step puts the texture on
// the material, stores the index and lowers the flag. The scene gives the chooser six separate
// textures, so comparing pointers tells which skin was applied.
struct SkinScene {
    SkinScene() {
        chooser = t.scene().CreateObject("Menu")->AddComponent<PersChoose>();
        for (auto& tex : chooser->textures) tex = std::make_shared<Texture2D>(2, 2);
        chooser->mat_pers = material;
    }
    ScopedSettings settings;
    TestEngine t;
    std::shared_ptr<Material> material = Material::Create(ShaderKind::Standard);
    PersChoose* chooser = nullptr;
};

TEST(PersChoose, TheChosenSkinIsAppliedAndStoredOnTheNextFrame) {
    SkinScene s;
    s.chooser->SkinChoose(5);
    EXPECT_EQ(s.chooser->choosen_skin, 5);
    // number_pers counts from 1, so index 5 gives 6, while the stored "Pers" value stays the index
    // 5.
    EXPECT_EQ(s.chooser->number_pers, 6);
    EXPECT_TRUE(s.chooser->change_mat);
    EXPECT_EQ(s.material->mainTexture, nullptr);
    EXPECT_FALSE(Settings::HasKey("Pers"));
    s.t.Step();
    EXPECT_EQ(s.material->mainTexture, s.chooser->textures[5]);
    EXPECT_FALSE(s.chooser->change_mat);
    EXPECT_EQ(Settings::GetInt("Pers"), 5);
}

TEST(PersChoose, ANumberOutsideTheSixSkinsIsIgnored) {
    SkinScene s;
    // A valid choice comes first, so the material has a known texture that a bad number could
    // disturb.
    s.chooser->SkinChoose(1);
    s.t.Step();
    for (int bad : {-1, 6, 100}) {
        s.chooser->SkinChoose(bad);
        EXPECT_FALSE(s.chooser->change_mat) << bad;
        EXPECT_EQ(s.chooser->number_pers, 2) << bad;
        // Applying waits for a frame, so a wrongly accepted number would show only after this
        // step.
        s.t.Step();
        EXPECT_EQ(s.material->mainTexture, s.chooser->textures[1]) << bad;
    }
}

}  // namespace
