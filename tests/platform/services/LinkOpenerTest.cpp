// LinkOpenerTest.cpp -- which addresses open, the headless log, and spawning without a shell.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/core/Application.h"
#include "platform/services/LinkOpener.h"
#include "tests/platform/services/LogCapture.h"

namespace {

// Checks the opener in three layers: which addresses pass, what Open logs and returns with and
// without headless mode, and how Spawn hands the address to a real process. The headless flag and
// the opener program are process-wide, so SetUp saves them and TearDown puts them back, leaving
// other tests unaffected. A test picks its own headless value where the outcome depends on it, and
// LogCapture shows how far a call got.
class LinkOpenerTest : public testing::Test {
protected:
    void SetUp() override {
        saved_headless_ = Application::isHeadless;
        saved_program_ = LinkOpener::program();
        // Nothing in these tests may reach a real browser.
        LinkOpener::SetProgram("blockwild-no-such-opener");
    }
    // Runs even when an ASSERT has ended the test early, so the shared settings are restored on
    // that path too.
    void TearDown() override {
        Application::isHeadless = saved_headless_;
        LinkOpener::SetProgram(saved_program_);
    }

    bool saved_headless_ = true;
    std::string saved_program_;
};

// The scheme must stand at the very start, in either letter case, and be followed by a host; a
// space or line break further on also refuses the address.
TEST_F(LinkOpenerTest, AcceptsOnlyWebAddresses) {
    struct Case {
        const char* url;
        bool openable;
    };
    const Case cases[] = {
        {"https://play.example.com/store/apps/details?id=org.game&hl=ru", true},
        {"http://example.com", true},
        {"HTTPS://EXAMPLE.COM/", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"ftp://example.com", false},
        {"-https://example.com", false},        // would read as an option to the opener
        {"https://", false},                    // no host
        {"https:///path", false},
        {"https://exa mple.com", false},        // a space is no part of an address
        {"https://example.com/\nrm -rf", false},
        {"example.com", false},
        {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(LinkOpener::IsOpenableUrl(c.url), c.openable) << c.url;
}

TEST_F(LinkOpenerTest, RefusesOtherAddressesWithALogLine) {
    // With headless mode off, the refusal can only come from the address check.
    Application::isHeadless = false;
    LogCapture log;
    EXPECT_FALSE(LinkOpener::Open("file:///etc/passwd"));
    // One warning and no attempt to start the opener (that would log an error too).
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0].first, LogLevel::Warning);
    EXPECT_NE(log.lines[0].second.find("file:///etc/passwd"), std::string::npos);
}

TEST_F(LinkOpenerTest, RefusedAddressIsLoggedOnOneLine) {
    LogCapture log;
    // The line break in the address must not split the log entry in two.
    EXPECT_FALSE(LinkOpener::Open("mailto:a@b\nsecond line"));
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0].second.find('\n'), std::string::npos);
}

TEST_F(LinkOpenerTest, HeadlessOnlyLogsTheAddress) {
    Application::isHeadless = true;
    LogCapture log;
    const std::string url = "https://example.com/store/apps/details?id=org.game&hl=ru";
    EXPECT_TRUE(LinkOpener::Open(url));
    // Application::OpenURL must take the same route as Open, hence the same text twice.
    Application::OpenURL(url);
    // Two plain lines and no error: the (missing) opener program was never started.
    ASSERT_EQ(log.lines.size(), 2u);
    for (const auto& [level, text] : log.lines) {
        EXPECT_EQ(level, LogLevel::Log);
        EXPECT_EQ(text, "LinkOpener: " + url);
    }
}

TEST_F(LinkOpenerTest, ReportsAnOpenerThatCannotStart) {
    Application::isHeadless = false;
    LogCapture log;
    // The address is valid and headless mode is off, so the call gets as far as starting the
    // program named in SetUp, which does not exist.
    EXPECT_FALSE(LinkOpener::Open("https://example.com"));
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0].first, LogLevel::Error);
}

TEST_F(LinkOpenerTest, PassesTheAddressAsOneArgumentWithoutAShell) {
    // A writable array, because mkdtemp replaces the X characters in place.
    char dir_template[] = "/tmp/blockwild-link-XXXXXX";
    ASSERT_NE(mkdtemp(dir_template), nullptr);
    const std::string dir = dir_template;
    const std::string script = dir + "/opener";
    const std::string out = dir + "/args";
    {
        // The inner scope closes the stream, so the script is fully written before it is run.
        std::ofstream s(script);
        // The script's printf reuses its format for each argument, writing the argument count on
        // one line and the first argument on the next.
        s << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > \"" << out << "\"\n";
    }
    ASSERT_EQ(chmod(script.c_str(), 0700), 0);

    // Were a shell involved, the substitution would create the file "pwned" in `dir`.
    const std::string url = "https://example.com/?q=$(touch " + dir + "/pwned);x=`id`&y='z'";
    const pid_t pid = LinkOpener::Spawn(script, url);
    ASSERT_GT(pid, 0);
    int status = 0;
    // Waiting reaps the child and makes sure the output file is complete before it is read.
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);

    std::ifstream in(out);
    std::stringstream got;
    got << in.rdbuf();
    // A count of 1 shows the address was not split at its spaces, and the second line shows that
    // nothing in it was expanded.
    EXPECT_EQ(got.str(), "1\n" + url + "\n");
    struct stat st {};
    EXPECT_NE(stat((dir + "/pwned").c_str(), &st), 0);

    // The files go first, since rmdir removes only an empty directory.
    std::remove(out.c_str());
    std::remove(script.c_str());
    rmdir(dir.c_str());
}

// A program that cannot be started is reported by Spawn itself, so the caller has no child to wait
// for.
TEST_F(LinkOpenerTest, SpawnOfAMissingProgramAnswersMinusOne) {
    EXPECT_EQ(LinkOpener::Spawn("blockwild-no-such-opener", "https://example.com"), -1);
}

}  // namespace
