// LinkOpener.cpp -- posix_spawnp of the opener, a detached reaper, and the headless log line.
#include "platform/services/LinkOpener.h"

#include <cctype>
#include <cerrno>
#include <cstring>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <utility>
#include <vector>

#include "platform/core/Application.h"
#include "platform/services/Debug.h"

extern char** environ;

namespace {

std::string& ProgramSlot() {
    static std::string program = "xdg-open";
    return program;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

// A refused address may hold line breaks or other control bytes; the log shows them as '?' so
// that it stays one line.
std::string Printable(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7f) c = '?';
    }
    return out;
}

}  // namespace

bool LinkOpener::IsOpenableUrl(std::string_view url) {
    size_t rest = 0;
    if (StartsWithNoCase(url, "https://"))
        rest = 8;
    else if (StartsWithNoCase(url, "http://"))
        rest = 7;
    else
        return false;
    // The host part: something other than a path, query or fragment must follow the scheme.
    if (rest >= url.size() || url[rest] == '/' || url[rest] == '?' || url[rest] == '#') return false;
    for (char c : url) {
        const auto u = static_cast<unsigned char>(c);
        if (u <= 0x20 || u == 0x7f) return false;
    }
    return true;
}

void LinkOpener::SetProgram(std::string program) { ProgramSlot() = std::move(program); }

const std::string& LinkOpener::program() { return ProgramSlot(); }

pid_t LinkOpener::Spawn(const std::string& program, const std::string& url) {
    std::vector<char> prog(program.begin(), program.end());
    prog.push_back('\0');
    std::vector<char> arg(url.begin(), url.end());
    arg.push_back('\0');
    char* argv[] = {prog.data(), arg.data(), nullptr};
    pid_t pid = -1;
    const int rc = posix_spawnp(&pid, prog.data(), nullptr, nullptr, argv, environ);
    if (rc != 0) {
        errno = rc;
        return -1;
    }
    return pid;
}

bool LinkOpener::Open(const std::string& url) {
    if (!IsOpenableUrl(url)) {
        Debug::LogWarning("LinkOpener: refused to open \"" + Printable(url) + "\": only http:// and https:// addresses open");
        return false;
    }
    if (Application::isHeadless) {
        Debug::Log("LinkOpener: " + url);
        return true;
    }
    const pid_t pid = Spawn(ProgramSlot(), url);
    if (pid < 0) {
        Debug::LogError("LinkOpener: could not start " + ProgramSlot() + ": " + std::strerror(errno));
        return false;
    }
    // The opener hands the address to the browser and exits; reap it off the main thread so
    // that no zombie stays behind and the frame never waits.
    std::thread([pid] {
        int status = 0;
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    return true;
}
