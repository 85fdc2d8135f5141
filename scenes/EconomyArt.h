// EconomyArt.h -- the bag's portraits, award icons and class icons, painted by code from the economy catalogue.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "creatures/MobletNames.h"

class EconomyCatalogue;
class Sprite;

// Painted once per catalogue and kept for the life of the process.
struct EconomyArt {
    static constexpr int kSmallPixels = 64;
    static constexpr int kLargePixels = 128;
    static constexpr int kIconPixels = 64;

    // By sprite index: species index, then the evolved forms at + 9.
    std::array<std::shared_ptr<Sprite>, 2 * MobletNames::kCount> small;
    std::array<std::shared_ptr<Sprite>, 2 * MobletNames::kCount> large;
    std::array<std::shared_ptr<Sprite>, 3> classes;
    // The icon named in the catalogue ("Coins", "Balls", ...), null for an unknown name.
    std::shared_ptr<Sprite> Icon(const std::string& name) const;

    static const EconomyArt& For(const EconomyCatalogue& catalogue);

private:
    std::array<std::pair<std::string, std::shared_ptr<Sprite>>, 8> icons_;
};
