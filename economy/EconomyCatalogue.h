// EconomyCatalogue.h -- the loot-box table, the shop offers and the art recipes of the bag, read from content/.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

// Numbers and colours only; the scene paints the sprites from the recipes. Read and checked when
// the world scene is built: any problem throws CatalogueError naming the file and the entry.
class EconomyCatalogue {
public:
    struct BoxEntry {
        std::string name;    // an award name the box grants: "Balls", "Eggs", "Coins", "Gift"
        std::string icon;
        float chance = 0.0f; // percent, 0..100
        int min = 0;         // count drawn in [min, max)
        int max = 1;
    };
    struct Offer {
        std::string name;    // exactly "Moblet Balls", "Eggs", "Energy", "Gift", in that order
        std::string tag;     // the carousel item's tag: "Ball", "Eggs", "Energy", "Gift"
        std::string icon;
        int price = 0;       // coins, above 0
        int amount = 0;      // above 0
        std::string info;
    };
    // Two colours, "#rrggbb": the body and the detail.
    struct Recipe {
        std::string name;
        std::string shape;   // icons only
        std::array<std::string, 2> colors;
    };

    // The game's store identifier (the rating link) and the advertising platform's application
    // key, 48 hexadecimal digits: configuration, kept here rather than in the code.
    std::string bundle_id;
    std::string adverts_key;
    std::array<BoxEntry, 4> loot_box;
    std::array<Offer, 4> shop;
    std::vector<Recipe> icons;        // one per award name and "Energy"
    std::array<Recipe, 9> portraits;  // species order
    std::array<Recipe, 3> classes;    // the class icons' order of the bag

    static std::unique_ptr<EconomyCatalogue> Load(const std::string& path);
    static std::unique_ptr<EconomyCatalogue> Parse(const std::string& text, const std::string& fileName);
    // content/economy.json.
    static std::string DefaultPath();
    // Loaded on first use, kept for the life of the process.
    static const EconomyCatalogue& Default();

    // The icon recipe of that name, or null.
    const Recipe* Icon(const std::string& name) const;
};
