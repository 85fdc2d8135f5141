// LinkOpener.h -- opens web addresses with the desktop's URL opener, never through a shell.
#pragma once

#include <string>
#include <string_view>
#include <sys/types.h>

class LinkOpener {
public:
    // True for an absolute http:// or https:// address (scheme in any case) with a host part
    // and no spaces or control characters; everything else is refused.
    static bool IsOpenableUrl(std::string_view url);

    // Refused addresses are logged and answer false. Headless, the address is only logged and
    // the call answers true. Otherwise the opener program is started with the address as its
    // one argument; answers whether it could be started (a failure is logged).
    static bool Open(const std::string& url);

    // The opener program, looked up on PATH; "xdg-open" unless changed (tests).
    static void SetProgram(std::string program);
    static const std::string& program();

    // Starts `program url` with posix_spawnp and an argv array; the caller reaps the child.
    // Answers the child's id, or -1 when it could not be started.
    static pid_t Spawn(const std::string& program, const std::string& url);
};
