// FuzzTarget.h -- one reader's fuzz entry: a libFuzzer target, or an entry of the corpus replay.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace fuzz {

using Entry = int (*)(const uint8_t* data, size_t size);

// Ends the process (abort, which libFuzzer reports with the input that caused it) after printing
// what did not hold.
[[noreturn]] void Fail(const char* file, int line, const std::string& what);

// Makes `name` known to the corpus replay (fuzz_corpora NAME DIR).
struct Registration {
    Registration(const char* name, Entry entry);
};
Entry Find(std::string_view name);

// The input as the text a reader is handed: every byte kept, a NUL included.
inline std::string Text(const uint8_t* data, size_t size) { return std::string(reinterpret_cast<const char*>(data), size); }

// True when the game refused the text `original` of `key` and set it aside: the backup key then
// holds it byte for byte and the player's notice is raised (a finding otherwise).
bool KeptAside(const std::string& key, const std::string& original);

// Sends the debug log nowhere, once per process: a reader may warn on every input, and printing
// each line would cost more than the read itself.
void QuietLog();

}  // namespace fuzz

#define FUZZ_CHECK(cond, what)                                                                    \
    do {                                                                                          \
        if (!(cond)) ::fuzz::Fail(__FILE__, __LINE__, std::string(what) + " (" #cond ")");       \
    } while (0)

#if defined(BLOCKWILD_LIBFUZZER)
#define BLOCKWILD_FUZZ_TARGET(name)                                                               \
    static int FuzzOne_##name(const uint8_t*, size_t);                                           \
    extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {                     \
        return FuzzOne_##name(data, size);                                                        \
    }                                                                                             \
    static int FuzzOne_##name(const uint8_t* data, size_t size)
#else
#define BLOCKWILD_FUZZ_TARGET(name)                                                               \
    static int FuzzOne_##name(const uint8_t*, size_t);                                           \
    static const ::fuzz::Registration fuzz_registration_##name(#name, FuzzOne_##name);            \
    static int FuzzOne_##name(const uint8_t* data, size_t size)
#endif
