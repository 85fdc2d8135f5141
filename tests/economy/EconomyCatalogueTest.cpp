// EconomyCatalogueTest.cpp -- the economy's content file: the game's own reads, and every fault names its entry.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "economy/EconomyCatalogue.h"
#include "world/CatalogueError.h"

namespace {

// Checks that the shipped economy file parses into the expected offers, portraits and box table,
// and that a damaged copy is refused with a message naming the file and the entry. GameText reads
// the real file, With swaps one fragment of it, and the fault table feeds each result to Parse, so
// each case differs from valid content in one place, apart from the first, which is just a broken
// text.
std::string GameText() {
    std::ifstream in(EconomyCatalogue::DefaultPath());
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The game's text with the first `from` replaced by `to`.
std::string With(const std::string& from, const std::string& to) {
    std::string t = GameText();
    const size_t at = t.find(from);
    // EXPECT is used because ASSERT cannot return from a function that yields a value. If the
    // file's wording changes, the case fails here by naming the fragment, and the text goes back
    // unaltered.
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? t : t.replace(at, from.size(), to);
}

}  // namespace

TEST(EconomyCatalogue, TheGameFileHoldsTheFourOffersAndTheBoxTable) {
    const EconomyCatalogue& c = EconomyCatalogue::Default();
    const char* names[4] = {"Moblet Balls", "Eggs", "Energy", "Gift"};
    // The order matters as well as the names, since offers are checked by index.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(c.shop[i].name, names[i]);
    EXPECT_EQ(c.adverts_key.size(), 48u);
    EXPECT_EQ(c.portraits[8].name, "Waterboy");
    // The maximum is excluded from the draw: 2 and 6 give 2 to 5, while 6 and 6 would leave
    // nothing to draw.
    for (const auto& e : c.loot_box) EXPECT_LT(e.min, e.max);
}

TEST(EconomyCatalogue, EveryFaultNamesTheFileAndTheEntry) {
    struct Case {
        std::string text;
        std::string message;
    };
    // Entries are counted from 0. With changes only the first match, so a fragment must be long
    // enough to hit the intended entry first. Dropping one digit of the adverts key leaves 47 of
    // the 48 required.
    const Case cases[] = {
        {"{", "economy.json: malformed catalogue"},
        {With("\"Moblet Balls\"", "\"Balls\""), "economy.json: shop offer 0: must be named \"Moblet Balls\""},
        {With("\"price\": 250", "\"price\": 0"), "economy.json: shop offer 1: \"price\" must be a whole number in 1..999999999"},
        {With("\"chance\": 45", "\"chance\": 140"), "economy.json: loot_box entry 1: \"chance\" must be a percent in 0..100"},
        {With("\"min\": 2, \"max\": 6", "\"min\": 6, \"max\": 6"), "economy.json: loot_box entry 1: \"max\" (excluded) must lie above \"min\""},
        {With("{\"name\": \"Coins\", \"icon\": \"Coins\", \"chance\": 55", "{\"name\": \"Points\", \"icon\": \"Coins\", \"chance\": 55"),
         "economy.json: loot_box entry 0: the loot box cannot grant \"Points\""},
        {With("\"5f0c2a9e", "\"5f0c2a9"), "economy.json: catalogue: \"adverts_key\" must be 48 hexadecimal digits"},
        {With("{\"name\": \"Bee\", \"colors\"", "{\"name\": \"Bea\", \"colors\""), "economy.json: portrait 1: must be \"Bee\" (species order)"},
        {With("\"#f2c230\"", "\"gold\""), "economy.json: icon: colours are written #rrggbb"},
    };
    for (const Case& c : cases) {
        try {
            EconomyCatalogue::Parse(c.text, "economy.json");
            ADD_FAILURE() << "accepted: " << c.message;
        } catch (const CatalogueError& e) {
            // Searching backwards from position 0 can match only at the start, so this is a prefix
            // test and the message may go on after the expected words.
            EXPECT_EQ(std::string(e.what()).rfind(c.message, 0), 0u) << e.what();
        }
    }
}
