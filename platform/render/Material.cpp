// Material.cpp -- draw queues per blend mode.
#include "platform/render/Material.h"

// Picks the number that orders a surface's drawing; a customRenderQueue of 0 or more overrides the
// blend mode's own.
int Material::renderQueue() const {
    if (customRenderQueue >= 0) return customRenderQueue;
    switch (blend) {
        case BlendMode::Opaque: return 2000;
        case BlendMode::Cutout: return 2450;
        case BlendMode::Transparent:
        case BlendMode::Additive: return 3000;
    }
    return 2000;
}
