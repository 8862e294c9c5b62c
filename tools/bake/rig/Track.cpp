#include "tools/bake/rig/Track.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/Easing.h"
#include "tools/bake/core/Json.h"

namespace bake {

Track retimed(Track track, double start, double stretch) {
    // Rounded, so that the end of one round of a loop is exactly the start of the next.
    for (Key& key : track) key.frame = tidy(start + key.frame * stretch);
    return track;
}

void cutBefore(Track& track, double frame) {
    const auto firstCut = std::ranges::lower_bound(track, frame, {}, &Key::frame);
    if (firstCut == track.end()) return;
    const Key to = *firstCut;
    track.erase(firstCut, track.end());
    if (track.empty()) return track.push_back({0, to.value});

    // A part of an easing is no easing, so what is left of it is traced frame by frame.
    const Key from = track.back();
    const auto ease = engine::easeNamed(to.easing).value_or(engine::Ease::SineInOut);
    if (ease == engine::Ease::Step || from.value == to.value) return;
    for (double at = std::floor(from.frame) + 1; at < frame; ++at) {
        const auto progress = static_cast<float>((at - from.frame) / (to.frame - from.frame));
        track.push_back({at, std::lerp(from.value, to.value, applyEase(ease, progress)), "linear"});
    }
}

void overlay(Track& track, const Track& later, double start) {
    if (start <= 0) {
        track = later;
        return;
    }
    const double firstValue = later.front().value;
    const auto seam = std::ranges::find(track, start, &Key::frame);
    if (seam != track.end() && seam->value == firstValue) {
        track.erase(seam + 1, track.end());
    } else {
        cutBefore(track, start);
        track.push_back({start, firstValue, "step"});
    }
    std::ranges::copy_if(later, std::back_inserter(track),
                         [&](const Key& key) { return key.frame > start; });
}

}  // namespace bake
