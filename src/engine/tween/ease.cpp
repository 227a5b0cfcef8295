#include "engine/tween/ease.h"

#include "engine/core/math.h"

namespace engine {
namespace {

/// Four parabolas, each half as wide as the one before.
float bounce_out(float t) {
    const float x = t * 2.75f;
    const auto hop = [x](float centre, float half_width) {
        return (x - centre) * (x - centre) + 1 - half_width * half_width;
    };
    return x < 1 ? hop(0, 1) : x < 2 ? hop(1.5f, 0.5f) : x < 2.5f ? hop(2.25f, 0.25f) : hop(2.625f, 0.125f);
}

float ease_in(Ease family, float t) {
    switch (family) {
    case Ease::InSine: return 1 - std::cos(t * pi / 2);
    case Ease::InQuad: return t * t;
    case Ease::InCubic: return t * t * t;
    case Ease::InQuart: return t * t * t * t;
    case Ease::InQuint: return t * t * t * t * t;
    case Ease::InExpo: return std::exp2(10 * (t - 1));
    case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
    case Ease::InElastic: return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * pi / 0.3f);
    case Ease::InBack: return t * t * (2.70158f * t - 1.70158f);
    default: return 1 - bounce_out(1 - t);
    }
}

} // namespace

float eased(Ease ease, float t) {
    if (t <= 0 || t >= 1 || ease == Ease::Linear) return clamp01(t);
    // Each family comes as in, out and in-out; the last two are the first one mirrored.
    const int variant = (int(ease) - 1) % 3;
    const Ease family = Ease(int(ease) - variant);
    if (variant == 0) return ease_in(family, t);
    if (variant == 1) return 1 - ease_in(family, 1 - t);
    return t < 0.5f ? ease_in(family, 2 * t) / 2 : 1 - ease_in(family, 2 - 2 * t) / 2;
}

} // namespace engine
