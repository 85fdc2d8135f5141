// MemoryProbeTest.cpp -- the memory figures follow real allocations; samples come on the play clock, bounded.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/MemoryProbe.h"
#include "app/Report.h"
#include "platform/core/Core.h"
#include "platform/physics/Rigidbody.h"
#include "tests/support/TestEngine.h"

namespace {

// Both baselines are read before the block exists, so whatever the process already holds cancels
// out and each check looks only at growth.
TEST(MemoryProbe, FiguresFollowABlockThatIsAllocatedTouchedAndFreed) {
    constexpr long long kBlock = 8LL << 20;
    const long long heap0 = LiveHeapBytes(), rss0 = ResidentKiB();
    ASSERT_GT(heap0, 0);
    ASSERT_GT(rss0, 0);
    auto block = std::make_unique<char[]>(kBlock);
    std::memset(block.get(), 1, kBlock);   // touched, so resident
    EXPECT_GE(LiveHeapBytes() - heap0, kBlock);
    // The block is counted in bytes and resident memory in KiB: 8388608 / 1024 is 8192, and three
    // quarters of that asks for at least 6144 KiB of growth.
    EXPECT_GE(ResidentKiB() - rss0, kBlock / 1024 * 3 / 4) << "most of the touched pages are resident";
    const long long resident = ResidentKiB();
    EXPECT_GE(PeakResidentKiB(), resident);
    block.reset();
    // Up to 1 MiB of unrelated growth is tolerated. Resident memory is not checked here, because
    // an allocator may keep freed pages.
    EXPECT_LT(LiveHeapBytes() - heap0, kBlock / 8) << "a freed block is no longer live";
}

TEST(MemoryProbe, SamplesOnThePlayClockFromTheStartOfPlay) {
    TestEngine t;
    t.scene().CreateObject("A");
    t.scene().CreateObject("B")->AddComponent<Rigidbody>();
    bool in_play = false;
    // The lambda captures the flag by reference, so setting it later starts the sampling without
    // touching the probe.
    auto* probe = t.engine().AddSystem(std::make_unique<MemoryProbe>([&] { return in_play; }, 1.0));
    t.StepSeconds(5.0);   // loading: neither the clock nor the samples start
    probe->SampleNow();
    EXPECT_TRUE(probe->samples().empty());
    in_play = true;
    t.StepSeconds(3.05);
    ASSERT_EQ(probe->samples().size(), 3u);
    // The five seconds of loading are not counted: the first sample reads about 1.0, not 6.0.
    for (size_t k = 0; k < 3; ++k) EXPECT_NEAR(probe->samples()[k].playSeconds, 1.0 + k, 0.011) << k;
    for (const MemoryProbe::Sample& s : probe->samples()) {
        EXPECT_GT(s.residentKiB, 0);
        EXPECT_GT(s.heapBytes, 0);
        EXPECT_EQ(s.objects, 2);
        EXPECT_EQ(s.components, 3);   // a transform each, and the body
    }
    // The clock stands at 3.05 s, between two periods, so asking by hand adds a fourth sample to
    // the three periodic ones.
    probe->SampleNow();
    probe->SampleNow();   // the second in the same frame adds nothing
    EXPECT_EQ(probe->samples().size(), 4u);
    EXPECT_NEAR(probe->samples().back().playSeconds, 3.05, 0.011);
}

TEST(MemoryProbe, AnEndlessRunKeepsTheFirstSamplesAndTheLatest) {
    TestEngine t;
    auto* probe = t.engine().AddSystem(std::make_unique<MemoryProbe>([] { return true; }, 1.0));
    // Ten times the kept samples; a long frame steps over several periods and samples once.
    t.StepSeconds(10.0 * MemoryProbe::kMaxSamples, 0.25);
    // This single frame spans seven periods, yet the last sample carries the time at its end.
    t.Step(1, 7.0);
    const std::vector<MemoryProbe::Sample>& s = probe->samples();
    ASSERT_EQ(s.size(), MemoryProbe::kMaxSamples);
    EXPECT_NEAR(s.front().playSeconds, 1.0, 0.26);
    // Index kMaxSamples - 2 still holds the sample from second kMaxSamples - 1, so once the list
    // is full only its last slot is overwritten.
    EXPECT_NEAR(s[MemoryProbe::kMaxSamples - 2].playSeconds, MemoryProbe::kMaxSamples - 1.0, 0.26);
    EXPECT_NEAR(s.back().playSeconds, 10.0 * MemoryProbe::kMaxSamples + 7.0, 0.26);

    Report report;
    probe->AddToReport(report);
    const nlohmann::json j = nlohmann::json::parse(report.ToJson());
    // Each key holds an array with one entry per sample, so the same index in every array means
    // the same moment.
    for (const char* key : {"memory_play_seconds", "memory_rss_kib", "memory_heap_bytes", "memory_objects",
                            "memory_components", "memory_routines", "memory_columns"})
        EXPECT_EQ(j.at(key).size(), MemoryProbe::kMaxSamples) << key;
    EXPECT_DOUBLE_EQ(j["memory_rss_kib"][0].get<double>(), static_cast<double>(s[0].residentKiB));
    EXPECT_GT(j["rss_peak_kib"].get<long long>(), 0);
}

}  // namespace
