// SwipeThrow.cpp -- zone test and yaw of a swipe.
#include "creatures/SwipeThrow.h"

#include <cmath>
#include <numbers>

SwipeThrow::Zones SwipeThrow::Zones::For(int width, int height) {
    Zones z;
    z.width_left = static_cast<float>(width * 32 / 100);
    z.width_right = static_cast<float>(width * 67 / 100);
    z.polovina = static_cast<float>(width * 50 / 100);
    z.hight = static_cast<float>(height * 40 / 100);
    return z;
}

std::optional<SwipeThrow> SwipeThrow::From(Vector2 down, Vector2 up, const Zones& zones) {
    if (!(zones.width_left < down.x && down.x < zones.width_right)) return std::nullopt;
    if (!(down.y < zones.hight) || !(down.y < up.y)) return std::nullopt;
    SwipeThrow t;
    const float dx = up.x - down.x, dy = up.y - down.y;
    t.dlina_swipe = std::sqrt(dx * dx + dy * dy);
    // The swipe moved up, so L > 0 and |dx| / L lies in [0, 1).
    t.ugol_swipe = std::acos(std::cos(std::fabs(dx) / t.dlina_swipe)) * 280.0f / std::numbers::pi_v<float>;
    if (up.x < zones.polovina) t.ugol_swipe = -t.ugol_swipe;
    return t;
}
