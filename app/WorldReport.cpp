// WorldReport.cpp -- reading the generator, the player and the frame timer into the summary.
#include "app/WorldReport.h"

#include "app/PlayFrameTimer.h"
#include "app/Report.h"
#include "platform/core/Core.h"
#include "platform/store/Settings.h"
#include "platform/store/SettingsStore.h"
#include "player/Builder.h"
#include "motion/CharacterCollider.h"
#include "worldgen/WorldGenerator.h"

// Draws on three sources: the active scene, the frame timer passed in and the installed settings
// store. The generator is found by type and the player by tag; the collider and the builder are
// then taken from the player, so without a player both are null as well. The same keys are written
// whatever was found.
void AddWorldReport(Report& report, const PlayFrameTimer& timer) {
    const Scene* scene = SceneManager::Current().active();
    const WorldGenerator* generator = scene ? scene->FindObjectOfType<WorldGenerator>(true) : nullptr;
    const GameObject* player = scene ? scene->FindWithTag("Player") : nullptr;
    const CharacterCollider* collider = player ? player->GetComponent<CharacterCollider>() : nullptr;
    const Builder* builder = player ? player->GetComponent<Builder>() : nullptr;

    report.Set("loading_frames", static_cast<long long>(generator ? generator->LoadingEndFrame() : 0));
    report.Set("loading_wall_seconds", timer.loadingWallSeconds().value_or(0.0));
    report.Set("columns_built", static_cast<long long>(generator ? generator->ColumnsBuilt() : 0));
    report.Set("chunks_meshed", static_cast<long long>(generator ? generator->ChunksMeshed() : 0));
    // Left empty without a player, which three zeros could not tell from a player at the origin.
    std::vector<double> position;
    if (player) {
        const Vector3 p = player->transform().position();
        position = {p.x, p.y, p.z};
    }
    report.Set("player_position", position);
    report.Set("player_grounded", collider ? collider->IsGrounded() : false);
    report.Set("edits", static_cast<long long>(builder ? builder->EditCount() : 0));
    report.Set("edit_replays", static_cast<long long>(builder ? builder->ColumnReplays() : 0));
    report.Set("edit_replay_cells", static_cast<long long>(builder ? builder->ReplayedCells() : 0));
    // Does not come from the scene, so it can be true while the scene's keys read their defaults.
    const SettingsStore* store = Settings::Installed();
    report.Set("save_read_only", store ? store->isReadOnly() : false);
    // With 1000 play frames the 99th percentile is about the 990th in rising order, so it shows
    // slow frames that the median hides.
    report.Set("frame_ms_median", timer.playFrames().Percentile(50.0));
    report.Set("frame_ms_p99", timer.playFrames().Percentile(99.0));
}
