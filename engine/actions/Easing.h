#pragma once

#include <optional>
#include <string_view>

namespace engine {

// clang-format off
enum class Ease {
    Linear, Step,
    SineIn, SineOut, SineInOut,
    QuadIn, QuadOut, QuadInOut,
    CubicIn, CubicOut, CubicInOut,
    ExpoIn, ExpoOut, ExpoInOut,
    BackIn, BackOut, BackInOut,
    ElasticIn, ElasticOut, ElasticInOut,
    BounceIn, BounceOut, BounceInOut,
};
// clang-format on

/// Maps progress 0 to 0 and 1 to 1; back and elastic overshoot in between.
float applyEase(Ease ease, float progress);
/// The easing that plays this one backwards.
Ease mirrored(Ease ease);
/// By its name in asset files: "linear", "backOut".
std::optional<Ease> easeNamed(std::string_view name);

}  // namespace engine
