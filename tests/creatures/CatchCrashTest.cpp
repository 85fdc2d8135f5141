// CatchCrashTest.cpp -- a run killed in the frame of a catch, then a restart: nothing lost or overwritten.
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include <gtest/gtest.h>

#include "creatures/Serial.h"
#include "platform/store/Settings.h"
#include "platform/store/SettingsStore.h"

namespace {

std::filesystem::path FreshDirectory() {
    std::string pattern = (std::filesystem::temp_directory_path() / "blockwild-catch-XXXXXX").string();
    return mkdtemp(pattern.data()) ? std::filesystem::path(pattern) : std::filesystem::path();
}

// In a child process: opens the store, catches `species` the way the caught sequence does, and
// kills itself with SIGKILL after the species write (before the count), with or without the
// frame's commit in between (a build that committed each write would have torn them).
void CatchAndDie(const std::filesystem::path& dir, const char* species, bool commitBetween) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        auto store = SettingsStore::Open(dir);
        Settings::Install(store.get());
        Serial::inv_count = 0;
        Serial().StartGame();
        Serial().Is_tikkit_exist(species, false);
        if (commitBetween) store->Commit();
        raise(SIGKILL);
        Serial().Increase_Count_Inv();
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
}

class CatchCrash : public ::testing::Test {
protected:
    CatchCrash() : dir_(FreshDirectory()) {}
    ~CatchCrash() override {
        Settings::Install(previous_);
        store_.reset();
        Serial::inv_count = 0;
        std::error_code ec;
        if (!dir_.empty()) std::filesystem::remove_all(dir_, ec);
    }
    // A run of the game: open, start the world, catch (both writes, then the frame's commit).
    void Run(const char* species) {
        Open();
        Serial().StartGame();
        if (species) {
            ASSERT_FALSE(Serial().Is_tikkit_exist(species, false));
            Serial().Increase_Count_Inv();
        }
        store_->Commit();
        Close();
    }
    void Open() {
        store_ = SettingsStore::Open(dir_);
        previous_ = Settings::Install(store_.get());
        Serial::inv_count = 0;
    }
    void Close() {
        Settings::Install(previous_);
        store_.reset();
    }

    std::filesystem::path dir_;
    std::unique_ptr<SettingsStore> store_;
    SettingsStore* previous_ = nullptr;
};

TEST_F(CatchCrash, KilledInTheCatchFrameKeepsEveryEarlierSpeciesAndLosesOnlyTheUnfinishedCatch) {
    ASSERT_FALSE(dir_.empty());
    Run("Bat");
    CatchAndDie(dir_, "Eve", false);
    Open();
    Serial().StartGame();
    EXPECT_EQ(Serial().Get_Inv_Now_Count(), 1);
    EXPECT_EQ(Serial().Get_nameTikkit_inv_count(0), "Bat");
    EXPECT_EQ(Serial().Get_nameTikkit_inv_count(1), "") << "neither write of the killed frame landed";
    Close();
}

TEST_F(CatchCrash, ATornCatchIsKeptAndTheNextCatchTakesTheFollowingSlot) {
    ASSERT_FALSE(dir_.empty());
    Run("Bat");
    CatchAndDie(dir_, "Eve", true);
    Run("Rat");
    Open();
    EXPECT_EQ(Serial().Get_Inv_Now_Count(), 3);
    EXPECT_EQ(Serial().Get_nameTikkit_inv_count(0), "Bat");
    EXPECT_EQ(Serial().Get_nameTikkit_inv_count(1), "Eve");
    EXPECT_EQ(Serial().Get_nameTikkit_inv_count(2), "Rat");
    Close();
}

}  // namespace
