// DebugTest.cpp -- log levels reach the sink, and stderr gets one line per event.
#include <gtest/gtest.h>

#include "platform/services/Debug.h"
#include "tests/platform/services/LogCapture.h"

namespace {

TEST(Debug, SinkReceivesEachLineWithItsLevel) {
    LogCapture log;
    Debug::Log("REKLAMA 5 SEC");
    Debug::LogWarning("careful");
    Debug::LogError("broken");
    ASSERT_EQ(log.lines.size(), 3u);
    EXPECT_EQ(log.lines[0], std::make_pair(LogLevel::Log, std::string("REKLAMA 5 SEC")));
    EXPECT_EQ(log.lines[1], std::make_pair(LogLevel::Warning, std::string("careful")));
    EXPECT_EQ(log.lines[2], std::make_pair(LogLevel::Error, std::string("broken")));
}

TEST(Debug, WritesOneLinePerEventToStderrWithoutASink) {
    Debug::SetSink(nullptr);
    testing::internal::CaptureStderr();
    Debug::Log("2");
    Debug::LogWarning("low energy");
    Debug::LogError("no store");
    const std::string err = testing::internal::GetCapturedStderr();
    // The game's own lines appear exactly as written; the other levels say what they are.
    EXPECT_EQ(err, "2\nwarning: low energy\nerror: no store\n");
}

}  // namespace
