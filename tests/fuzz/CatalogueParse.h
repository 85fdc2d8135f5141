// CatalogueParse.h -- a catalogue read as the game reads it at start: a catalogue, or one refusal.
#pragma once

#include <memory>
#include <string>

#include "tests/fuzz/FuzzTarget.h"
#include "world/CatalogueError.h"

namespace fuzz {

// `parse(text, file)` answers a catalogue or throws CatalogueError, which the game shows as it
// stops; any other exception ends the process (a finding). Null when refused; the refusal must
// be one line naming the file.
template <class Parse>
auto ParseCatalogue(Parse parse, const std::string& text, const std::string& file) -> decltype(parse(text, file)) {
    try {
        auto catalogue = parse(text, file);
        FUZZ_CHECK(catalogue != nullptr, "a catalogue that is not refused exists");
        return catalogue;
    } catch (const CatalogueError& e) {
        const std::string message = e.what();
        FUZZ_CHECK(message.find(file) != std::string::npos, "a refusal names the catalogue file");
        FUZZ_CHECK(message.find('\n') == std::string::npos, "a refusal is one line");
        return nullptr;
    }
}

}  // namespace fuzz
