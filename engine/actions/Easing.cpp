/*
 * Bends a linear progress into a curve and finds curves by name. Just the "in" form of a curve is
 * stored; the position of an `Ease` after `SineIn`, divided by the three forms, gives the family,
 * and the remainder gives the form. So `Ease`, `FAMILIES` and `Form` have to keep the same order.
 */
#include "engine/actions/Easing.h"

#include <array>
#include <cmath>
#include <string>

#include "engine/core/Geometry.h"

namespace engine {
namespace {

// Four parabolas that meet at height 1: at t = 1 / 2.75 the first has risen to 1, and the second
// starts there and dips to 0.75.
float bounceOut(float t) {
    constexpr float STEEPNESS = 7.5625f;
    constexpr float SPAN = 2.75f;
    const auto arc = [t](float middle, float lowest) {
        const float distance = t - middle / SPAN;
        return STEEPNESS * distance * distance + lowest;
    };
    if (t < 1 / SPAN) return arc(0, 0);
    if (t < 2 / SPAN) return arc(1.5f, 0.75f);
    if (t < 2.5f / SPAN) return arc(2.25f, 0.9375f);
    return arc(2.625f, 0.984375f);
}

/// A curve, given by its "in" form; the other two forms follow from that.
struct Family {
    const char* name;
    float (*in)(float);
};

// In the order of `Ease`.
constexpr std::array<Family, 7> FAMILIES{{
    {"sine", [](float t) { return 1 - std::cos(t * PI / 2); }},
    {"quad", [](float t) { return t * t; }},
    {"cubic", [](float t) { return t * t * t; }},
    {"expo", [](float t) { return std::exp2(10 * (t - 1)); }},
    {"back", [](float t) { return t * t * (2.70158f * t - 1.70158f); }},
    {"elastic",
     [](float t) { return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * PI / 0.3f); }},
    {"bounce", [](float t) { return 1 - bounceOut(1 - t); }},
}};

enum Form { IN, OUT, IN_OUT, FORM_COUNT };
constexpr std::array<const char*, FORM_COUNT> FORM_NAMES{"In", "Out", "InOut"};
constexpr int FIRST_CURVE = static_cast<int>(Ease::SineIn);

// Negative for `Linear` and `Step`, which have no family.
int curveIndex(Ease ease) {
    return static_cast<int>(ease) - FIRST_CURVE;
}

}  // namespace

float applyEase(Ease ease, float progress) {
    if (ease == Ease::Linear) return progress;
    // The ends are exact here, since a curve may miss them: expo gives 2^-10 at 0, not 0.
    if (progress <= 0) return 0;
    if (progress >= 1) return 1;
    if (ease == Ease::Step) return 0;

    // `QuadOut` has index 4: family 1, form 1. At 0.5 it gives 1 - 0.25 = 0.75.
    const auto in = FAMILIES[curveIndex(ease) / FORM_COUNT].in;
    switch (curveIndex(ease) % FORM_COUNT) {
        case IN: return in(progress);
        case OUT: return 1 - in(1 - progress);
        default: return progress < 0.5f ? in(2 * progress) / 2 : 1 - in(2 - 2 * progress) / 2;
    }
}

Ease mirrored(Ease ease) {
    const int form = curveIndex(ease) % FORM_COUNT;
    if (curveIndex(ease) < 0 || form == IN_OUT) return ease;
    return static_cast<Ease>(static_cast<int>(ease) + (form == IN ? 1 : -1));
}

std::optional<Ease> easeNamed(std::string_view name) {
    if (name == "linear") return Ease::Linear;
    if (name == "step") return Ease::Step;
    int value = FIRST_CURVE;
    for (const Family& family : FAMILIES) {
        for (const char* form : FORM_NAMES) {
            // `value` keeps step with the loops: "backOut" is 2 + 4 * 3 + 1 = 15.
            if (name == std::string(family.name) + form) return static_cast<Ease>(value);
            ++value;
        }
    }
    return std::nullopt;
}

}  // namespace engine
