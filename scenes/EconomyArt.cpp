// EconomyArt.cpp -- painting creature portraits and icons from two colours and a shape.
#include "scenes/EconomyArt.h"

#include <cmath>
#include <map>
#include <memory>

#include "economy/EconomyCatalogue.h"
#include "platform/math/Color.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"

namespace {

// Reads a colour written as "#RRGGBB": character 0 is skipped and the pairs at 1, 3 and 5 are
// parsed in base 16, so "#FF8000" becomes 255, 128, 0. The string must have all six digits,
// because std::stoi and substr throw when they find nothing to read.
Color32 Hex(const std::string& c, uint8_t alpha = 255) {
    auto v = [&](size_t i) { return static_cast<uint8_t>(std::stoi(c.substr(i, 2), nullptr, 16)); };
    return Color32(v(1), v(3), v(5), alpha);
}

// Multiplying before dividing matters in whole numbers: 200 * 3 / 5 is 120, while 3 / 5 on its own
// would be 0. Alpha is kept.
Color32 Darker(Color32 c) { return Color32(c.r * 3 / 5, c.g * 3 / 5, c.b * 3 / 5, c.a); }

// Texel centre (x, y) of an n-pixel image in [-1, 1] coordinates, y up.
struct Canvas2 {
    int n;
    std::shared_ptr<Texture2D> tex;
    explicit Canvas2(int size, const std::string& name) : n(size), tex(std::make_shared<Texture2D>(size, size)) {
        tex->name = name;
    }
    // Runs f once for each texel. f answers false to leave the texel as the new texture had it, or
    // fills c and answers true to have it written.
    template <class F> void Paint(F&& f) {
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x) {
                // The half texel samples the centre, which keeps the picture symmetric: with n =
                // 64 the first column is at -0.984 and the last at 0.984.
                const float u = (x + 0.5f) / n * 2.0f - 1.0f;
                const float v = (y + 0.5f) / n * 2.0f - 1.0f;
                Color32 c;
                if (f(u, v, c)) tex->SetPixel32(x, y, c);
            }
    }
    // Call after the painting: it applies the written texels and wraps the texture in a sprite of
    // the same name.
    std::shared_ptr<Sprite> Done() {
        tex->Apply();
        auto s = Sprite::Create(tex);
        s->name = tex->name;
        return s;
    }
};

// Scales the offset from the centre by each radius and compares with the unit circle. The boundary
// counts as inside, and neither radius may be zero.
bool InEllipse(float u, float v, float cx, float cy, float rx, float ry) {
    const float a = (u - cx) / rx, b = (v - cy) / ry;
    return a * a + b * b <= 1.0f;
}

// A round body with two ears, two eyes and a belly patch; an evolved form wears a ring of the
// detail colour and is a little larger. Species differ by their colours (and the ears' angle).
std::shared_ptr<Sprite> Portrait(const EconomyCatalogue::Recipe& r, int species, bool evolved, int size) {
    Canvas2 c(size, r.name + (evolved ? " evolved" : "") + " portrait " + std::to_string(size));
    const Color32 body = Hex(r.colors[0]), detail = Hex(r.colors[1]);
    const Color32 edge = Darker(body), eye(25, 25, 30), shine(250, 250, 250), ring = Darker(detail);
    const float grow = evolved ? 1.1f : 1.0f;
    // The ears stand 0.35, 0.40, 0.45 or 0.50 from the middle. Species 0, 4 and 8 share a spacing,
    // so only their colours separate them.
    const float ear = 0.35f + 0.05f * static_cast<float>(species % 4);
    c.Paint([&](float u, float v, Color32& out) {
        // The ring is tested first and returns at once, so it lies over the tips of the evolved
        // form's raised ears, which reach into it.
        if (evolved && InEllipse(u, v, 0.0f, -0.05f, 0.98f, 0.98f) && !InEllipse(u, v, 0.0f, -0.05f, 0.9f, 0.9f)) {
            out = ring;
            return true;
        }
        const bool earL = InEllipse(u, v, -ear, 0.55f * grow, 0.18f, 0.28f);
        const bool earR = InEllipse(u, v, ear, 0.55f * grow, 0.18f, 0.28f);
        const bool inBody = InEllipse(u, v, 0.0f, -0.1f, 0.62f * grow, 0.58f * grow);
        if (!inBody && !earL && !earR) return false;
        // From here on each later test overwrites the colour of the earlier ones, so the order of
        // the lines is the order of the layers: body, ears, belly, eyes, shine.
        out = inBody && !InEllipse(u, v, 0.0f, -0.1f, 0.58f * grow, 0.54f * grow) ? edge : body;
        if (earL || earR) out = InEllipse(u, v, earL ? -ear : ear, 0.55f * grow, 0.1f, 0.18f) ? detail : edge;
        if (InEllipse(u, v, 0.0f, -0.32f, 0.32f, 0.22f)) out = detail;
        for (float ex : {-0.22f, 0.22f}) {
            if (InEllipse(u, v, ex * grow, 0.05f, 0.09f, 0.12f)) out = eye;
            // The shine is shifted the same way on both eyes, up and to the right, rather than
            // mirrored. It must follow the pupil or it would be covered.
            if (InEllipse(u, v, ex * grow + 0.03f, 0.09f, 0.03f, 0.04f)) out = shine;
        }
        return true;
    });
    return c.Done();
}

// The allowed radius swings with the angle between 0.45 in the notches and 0.85 at the tips. The
// even power turns negative cosines into tips too, giving five of them 72 degrees apart, the first
// pointing along +u. At the left, where atan2 jumps from pi to -pi, both sides give a cosine of 0,
// so no seam shows.
bool InStar(float u, float v) {
    const float a = std::atan2(v, u), r = std::sqrt(u * u + v * v);
    const float k = std::cos(2.5f * a);
    return r <= 0.45f + 0.4f * k * k * k * k;
}

bool InBolt(float u, float v) {
    // Two slanted bars meeting at the middle.
    const bool upper = v >= 0.0f && v <= 0.85f && u >= -0.05f - 0.5f * v + 0.0f && u <= 0.35f - 0.5f * v + 0.1f;
    // On v = 0 this bar covers u from -0.45 to 0.05 and the upper one from -0.05 to 0.45, which
    // makes the jag. Reaching up to v = 0.05 lets the two overlap without a gap.
    const bool lower = v <= 0.05f && v >= -0.85f && u >= -0.35f - 0.5f * v - 0.1f && u <= 0.05f - 0.5f * v;
    return upper || lower;
}

std::shared_ptr<Sprite> Icon(const EconomyCatalogue::Recipe& r, int size) {
    Canvas2 c(size, r.name + " icon");
    const Color32 a = Hex(r.colors[0]), b = Hex(r.colors[1]);
    const std::string& s = r.shape;
    c.Paint([&](float u, float v, Color32& out) {
        if (s == "disc") {
            if (!InEllipse(u, v, 0, 0, 0.85f, 0.85f)) return false;
            out = InEllipse(u, v, 0, 0, 0.65f, 0.65f) ? a : b;
            if (std::fabs(u) < 0.1f && std::fabs(v) < 0.45f) out = b;
        } else if (s == "ball") {
            // A woven ball: the body crossed by two light bands and ringed by a darker rim.
            if (!InEllipse(u, v, 0, 0, 0.85f, 0.85f)) return false;
            out = InEllipse(u, v, 0, 0, 0.76f, 0.76f) ? a : Darker(a);
            // Painted after the rim, so the diagonal bands run across it to the ball's outer edge.
            if (std::fabs(u - v) < 0.12f || std::fabs(u + v) < 0.12f) out = b;
        } else if (s == "egg") {
            // The half-width is 0.55 above the middle and 0.65 below it, with one height for both,
            // so the egg narrows towards the top.
            if (!InEllipse(u, v, 0, v > 0 ? 0.0f : 0.0f, v > 0 ? 0.55f : 0.65f, 0.85f)) return false;
            out = a;
            if (InEllipse(u, v, -0.2f, 0.2f, 0.12f, 0.12f) || InEllipse(u, v, 0.25f, -0.25f, 0.15f, 0.15f)) out = b;
        } else if (s == "box") {
            if (std::fabs(u) > 0.8f || v > 0.6f || v < -0.8f) return false;
            out = std::fabs(u) < 0.12f || std::fabs(v - 0.3f) < 0.1f ? b : a;
        } else if (s == "star") {
            if (!InStar(u, v)) return false;
            // Enlarging the coordinates tests a smaller star: 1.25 shrinks it to 0.8 of the size,
            // so the tips of the inner colour end at 0.68 and the rest up to 0.85 is rim.
            out = InStar(u * 1.25f, v * 1.25f) ? a : b;
        } else {
            // Any shape name not matched above is drawn as a bolt.
            if (!InBolt(u, v)) return false;
            out = InBolt(u * 1.2f, v * 1.2f) ? a : b;
        }
        return true;
    });
    return c.Done();
}

// Class icons: a disc of the first colour with a mark of the second: a blade (melee), a dot
// (ranged), a shield (cone and shield).
std::shared_ptr<Sprite> ClassIcon(const EconomyCatalogue::Recipe& r, int kind, int size) {
    Canvas2 c(size, r.name + " class icon");
    const Color32 a = Hex(r.colors[0]), b = Hex(r.colors[1]);
    c.Paint([&](float u, float v, Color32& out) {
        if (!InEllipse(u, v, 0, 0, 0.9f, 0.9f)) return false;
        out = a;
        // Kind 0 is a diagonal strip from upper left to lower right, cut off near (0.55, -0.55).
        // Kinds other than 0 and 1 get a rectangle whose lower edge, at v = -0.15, continues into
        // half an ellipse.
        const bool mark = kind == 0   ? std::fabs(u + v) < 0.16f && std::fabs(u - v) < 1.1f
                          : kind == 1 ? InEllipse(u, v, 0, 0, 0.3f, 0.3f)
                                      : (std::fabs(u) < 0.45f && v < 0.45f && v > -0.15f) || (InEllipse(u, v, 0, -0.15f, 0.45f, 0.45f) && v <= -0.15f);
        if (mark) out = b;
        return true;
    });
    return c.Done();
}

}  // namespace

std::shared_ptr<Sprite> EconomyArt::Icon(const std::string& name) const {
    for (const auto& [n, s] : icons_)
        if (n == name) return s;
    return nullptr;
}

// The pictures are keyed by the catalogue's address, not its contents, so changes made to a
// catalogue after its first call are not painted. The unique_ptr keeps each EconomyArt in place,
// so references handed out earlier stay valid when another catalogue is added.
const EconomyArt& EconomyArt::For(const EconomyCatalogue& catalogue) {
    static std::map<const EconomyCatalogue*, std::unique_ptr<EconomyArt>> painted;
    auto& art = painted[&catalogue];
    if (art) return *art;
    art = std::make_unique<EconomyArt>();
    for (int k = 0; k < MobletNames::kCount; ++k)
        for (int e = 0; e < 2; ++e) {
            art->small[k + e * MobletNames::kCount] = Portrait(catalogue.portraits[k], k, e == 1, kSmallPixels);
            art->large[k + e * MobletNames::kCount] = Portrait(catalogue.portraits[k], k, e == 1, kLargePixels);
        }
    for (int i = 0; i < 3; ++i) art->classes[i] = ClassIcon(catalogue.classes[i], i, kIconPixels);
    size_t n = 0;
    // Recipes beyond the array's eight slots are ignored. The leading :: is needed because inside
    // a member function plain Icon would find the lookup method instead of the painter.
    for (const auto& r : catalogue.icons)
        if (n < art->icons_.size()) art->icons_[n++] = {r.name, ::Icon(r, kIconPixels)};
    return *art;
}
