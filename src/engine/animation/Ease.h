#pragma once

#include <boost/describe/enum.hpp>

/// How a value travels between two others. `Back` overshoots a little before it settles; `Step` jumps at the end.
BOOST_DEFINE_ENUM_CLASS(Ease, Linear, In, Out, InOut, Back, Step)

/// The share of the way that is done after the share `t` of the time.
inline float ApplyEase(Ease ease, float t) {
    constexpr float kOvershoot = 1.70158f;
    const float left = 1 - t;
    switch (ease) {
        case Ease::Linear: break;
        case Ease::In: return t * t;
        case Ease::Out: return 1 - left * left;
        case Ease::InOut: return t * t * (3 - 2 * t);
        case Ease::Back: return 1 - left * left * ((kOvershoot + 1) * left - kOvershoot);
        case Ease::Step: return t < 1 ? 0 : 1;
    }
    return t;
}
