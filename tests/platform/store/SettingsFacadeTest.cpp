// SettingsFacadeTest.cpp -- the static facade routes to the installed store; the default location.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/store/ScopedSettings.h"
#include "platform/store/Settings.h"
#include "platform/store/SettingsStore.h"
#include "tests/platform/store/LogCapture.h"

namespace {

// Checks that the static Settings calls act on whichever store is installed, what they do when
// there is none, and how the default directory follows the environment. The installed store is
// shared by the whole process, so the tests that install one take it out again before their local
// store is destroyed.
TEST(Settings, RoutesEveryCallToTheInstalledStore) {
    auto store = SettingsStore::InMemory();
    // Install answers the store it replaces; null here shows that no earlier test left one behind.
    ASSERT_EQ(Settings::Install(store.get()), nullptr);
    Settings::SetInt("Coins", 5);
    Settings::SetFloat("First1", 0.25f);
    Settings::SetString("Inv", "{}");
    // Read from the store directly, as going through Settings both ways would not show where the
    // value went.
    EXPECT_EQ(store->GetInt("Coins"), 5);
    EXPECT_EQ(store->GetFloat("First1"), 0.25f);
    EXPECT_EQ(Settings::GetString("Inv"), "{}");
    EXPECT_EQ(Settings::GetInt("Balls"), 0);
    EXPECT_EQ(Settings::GetInt("Balls", 3), 3);
    EXPECT_EQ(Settings::GetFloat("First2"), 0.0f);
    EXPECT_EQ(Settings::GetFloat("First2", 1.5f), 1.5f);
    EXPECT_EQ(Settings::GetString("Trees"), "");
    EXPECT_EQ(Settings::GetString("Trees", "none"), "none");
    EXPECT_TRUE(Settings::HasKey("Coins"));
    Settings::DeleteKey("Coins");
    EXPECT_FALSE(store->HasKey("Coins"));
    Settings::DeleteAll();
    EXPECT_FALSE(store->HasKey("Inv"));
    EXPECT_EQ(Settings::Install(nullptr), store.get());
}

TEST(Settings, ScopedSettingsInstallsAFreshStoreAndRestoresThePrevious) {
    auto outer = SettingsStore::InMemory();
    Settings::Install(outer.get());
    Settings::SetInt("Rate", 1);
    {
        ScopedSettings scoped;
        EXPECT_EQ(Settings::Installed(), &scoped.store());
        EXPECT_EQ(Settings::GetInt("Rate"), 0);  // nothing carried over
        Settings::SetInt("Rate", 2);
    }
    // Leaving the block must bring back the outer store itself, with its own Rate still 1.
    EXPECT_EQ(Settings::Installed(), outer.get());
    EXPECT_EQ(Settings::GetInt("Rate"), 1);
    Settings::Install(nullptr);
}

TEST(Settings, WithoutAStoreUsesMemoryAndWarnsOnce) {
    ASSERT_EQ(Settings::Installed(), nullptr);
    // Has to be in place before the first Settings call, which is the one expected to warn.
    LogCapture log;
    Settings::SetInt("Pers", 2);
    EXPECT_EQ(Settings::GetInt("Pers"), 2);
    Settings::SetInt("Shadow", 1);
    // Two writes and a read without a store give a single warning.
    EXPECT_EQ(log.warnings, 1);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("nothing will be saved"), std::string::npos);
}

// Sets or unsets an environment variable for one test.
class ScopedEnv {
public:
    // Only the pointer to the name is kept, so the name must outlive this object; the tests pass
    // literals. A null value unsets the variable.
    ScopedEnv(const char* name, const char* value) : name_(name) {
        // The old value is copied because setenv may overwrite or free the storage getenv points
        // to.
        if (const char* old = std::getenv(name)) old_ = old;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~ScopedEnv() {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST(SettingsStore, DefaultDirectoryFollowsXdgDataHome) {
    ScopedEnv home("HOME", "/home/player");
    struct Case {
        const char* xdg;
        const char* expected;
    } cases[] = {
        {"/data/user", "/data/user/blockwild"},
        {nullptr, "/home/player/.local/share/blockwild"},
        {"", "/home/player/.local/share/blockwild"},          // empty: unset
        {"relative/dir", "/home/player/.local/share/blockwild"},  // relative: ignored
    };
    for (const auto& c : cases) {
        // Lives for one pass, so each case starts from the variable's original state.
        ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
        EXPECT_EQ(SettingsStore::DefaultDirectory().string(), c.expected) << (c.xdg ? c.xdg : "(unset)");
    }
}

}  // namespace
