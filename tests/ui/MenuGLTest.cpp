// MenuGLTest.cpp -- the menu's store operations on their own: the wipe and the world-size choice.
#include <gtest/gtest.h>

#include "audio/SoundVolumes.h"
#include "platform/core/Core.h"
#include "platform/store/ScopedSettings.h"
#include "platform/store/Settings.h"
#include "platform/ui/Dropdown.h"
#include "tests/platform/services/LogCapture.h"
#include "tests/support/TestEngine.h"
#include "ui/MenuGL.h"

namespace {

// Most of these tests seed the settings store, call the static WipeSaveKeeping and read back which
// keys survive; no engine or menu object is needed for that. Sizes 3 to 5 come back unchanged and
// others become 3, while the rating is stored as given. The last test needs a real menu component,
// because ChangeWorldSize takes its index from the dropdown assigned to it.
TEST(MenuGL, WipeKeepsTheSizeAndTheRatingAndMendsASizeOutsideThreeToFive) {
    struct Case {
        int size, rate;
        int storedSize;   // a radius of 0 would load the player's column alone
    };
    const Case cases[] = {{4, 1, 4}, {5, 0, 5}, {3, 1, 3}, {0, 1, 3}, {9, 0, 3}, {-2, 1, 3}};
    for (const Case& c : cases) {
        ScopedSettings settings;
        Settings::SetInt("Coins", 12);
        Settings::SetString("Trees", "{}");
        MenuGL::WipeSaveKeeping(c.size, c.rate);
        EXPECT_EQ(Settings::GetInt("StartSize"), c.storedSize) << c.size;
        EXPECT_EQ(Settings::GetInt("Rate"), c.rate) << c.size;
        EXPECT_FALSE(Settings::HasKey("Coins")) << c.size;
        EXPECT_FALSE(MenuGL::HasSavedWorld()) << c.size;
    }
}

TEST(MenuGL, WipeKeepsTheVolumesThePlayerSetAndStoresNoneHeDidNot) {
    ScopedSettings settings;
    Settings::SetFloat(SoundVolumes::kMusicKey, 0.3f);
    Settings::SetFloat(SoundVolumes::kMasterKey, 0.0f);
    Settings::SetInt("Coins", 12);
    MenuGL::WipeSaveKeeping(4, 0);
    EXPECT_FLOAT_EQ(Settings::GetFloat(SoundVolumes::kMusicKey), 0.3f);
    EXPECT_TRUE(Settings::HasKey(SoundVolumes::kMasterKey)) << "a volume of 0 is a choice too";
    // Reading through SoundVolumes shows that the stored 0 is used rather than the default volume.
    EXPECT_FLOAT_EQ(SoundVolumes::Get(VolumeKind::Master), 0.0f);
    // Writing a default here would turn a volume that was left alone into a stored choice.
    EXPECT_FALSE(Settings::HasKey(SoundVolumes::kEffectsKey));
    EXPECT_FALSE(Settings::HasKey("Coins"));
}

TEST(MenuGL, AWorldSizeIndexOutsideTheThreeWritesNothingButIsLogged) {
    ScopedSettings settings;
    TestEngine t;
    auto* menu = t.scene().CreateObject("Menu")->AddComponent<MenuGL>();
    auto* size = t.scene().CreateObject("Size")->AddComponent<Dropdown>();
    // Four options make index 3 a real dropdown entry that is still one past the three world
    // sizes, 0 to 2.
    size->options = {"a", "b", "c", "d"};
    size->SetValueWithoutNotify(3);
    menu->size_world = size;
    LogCapture log;
    menu->ChangeWorldSize();
    // The change flag is raised even though no size is stored.
    EXPECT_TRUE(menu->value_is_change);
    EXPECT_FALSE(Settings::HasKey("StartSize"));
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0].second, "3");
}

}  // namespace
