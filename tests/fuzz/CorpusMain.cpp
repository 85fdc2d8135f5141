// CorpusMain.cpp -- runs every file of a seed corpus once through its fuzz entry (a plain test).
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/fuzz/FuzzTarget.h"

// fuzz_corpora TARGET DIR: exit 0 when every file ran through TARGET and at least one did; a
// finding aborts on its own.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: fuzz_corpora TARGET CORPUS_DIR\n");
        return 2;
    }
    const fuzz::Entry entry = fuzz::Find(argv[1]);
    if (!entry) {
        std::fprintf(stderr, "fuzz_corpora: no target named %s\n", argv[1]);
        return 2;
    }
    std::error_code ec;
    std::vector<std::filesystem::path> files;
    for (const auto& e : std::filesystem::directory_iterator(argv[2], ec))
        if (e.is_regular_file()) files.push_back(e.path());
    if (ec || files.empty()) {
        std::fprintf(stderr, "fuzz_corpora: %s holds no corpus files\n", argv[2]);
        return 2;
    }
    std::sort(files.begin(), files.end());
    for (const auto& f : files) {
        std::ifstream in(f, std::ios::binary);
        const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        entry(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    }
    std::printf("%s: %zu corpus files read without a finding\n", argv[1], files.size());
    return 0;
}
