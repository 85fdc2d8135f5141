// SaveOnDiskTest.cpp -- the creature records and a set-aside text through commits and a reopened store file.
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include <gtest/gtest.h>

#include "creatures/Serial.h"
#include "creatures/UnreadableSave.h"
#include "platform/store/Settings.h"
#include "platform/store/SettingsStore.h"
#include "tests/creatures/CreatureStoreFixture.h"

namespace {
// A store file in a fresh directory, opened and installed again on demand, as runs of the game do.
class StoreOnDisk {
public:
    StoreOnDisk() {
        std::string pattern = (std::filesystem::temp_directory_path() / "blockwild-creatures-XXXXXX").string();
        if (mkdtemp(pattern.data())) directory_ = pattern;
    }
    ~StoreOnDisk() {
        Close();
        std::error_code ec;
        if (!directory_.empty()) std::filesystem::remove_all(directory_, ec);
    }
    bool ok() const { return !directory_.empty(); }
    // Ends the previous run (committing its last frame) and starts the next one.
    SettingsStore& Reopen() {
        Close();
        store_ = SettingsStore::Open(directory_);
        previous_ = Settings::Install(store_.get());
        return *store_;
    }

private:
    void Close() {
        if (!store_) return;
        Settings::Install(previous_);
        store_.reset();
    }
    std::filesystem::path directory_;
    std::unique_ptr<SettingsStore> store_;
    SettingsStore* previous_ = nullptr;
};
}  // namespace

TEST(CreatureSaveOnDisk, TheBackupAndTheFreshRecordLandTogetherAndOutliveLaterRuns) {
    LogCapture log;
    StoreOnDisk disk;
    ASSERT_TRUE(disk.ok());
    const std::string bad = R"({"object1":[{"name":"Bat")";

    ASSERT_TRUE(disk.Reopen().isPersistent());
    Settings::SetString("Json", bad);
    disk.Reopen();  // a run that died after writing half a text

    Serial::inv_count = 0;
    Serial().StartGame();
    EXPECT_TRUE(Serial().CatchThisCritter("Eve"));
    ASSERT_FALSE(Serial().Is_tikkit_exist("Eve", false));
    Serial().Increase_Count_Inv();
    disk.Reopen();  // the run ends: the backup, the fresh records and the catch commit as one frame

    EXPECT_EQ(Settings::GetString("Json.unreadable"), bad);
    EXPECT_EQ(Settings::GetString("Json"), kFreshStatsText);
    Serial::inv_count = 0;
    Serial().StartGame();
    EXPECT_EQ(Serial::inv_count, 1);
    Serial().SetEvolveForName("Eve");
    disk.Reopen();

    EXPECT_EQ(Settings::GetString("Json.unreadable"), bad);
    EXPECT_TRUE(Serial().GetEvolveStatusForName("Eve"));
    EXPECT_EQ(Serial().Get_nameTikkit_inv_count(0), "Eve");
    EXPECT_EQ(log.warnings, 1);
    EXPECT_FALSE(Settings::HasKey("Json.unreadable.2"));
    UnreadableSave::TakeNotice();
    Serial::inv_count = 0;
}
