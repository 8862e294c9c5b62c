#include "tools/bake/sound/Voice.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <deque>
#include <map>
#include <numbers>
#include <span>
#include <vector>

#include "tools/bake/core/BakeError.h"
#include "tools/bake/core/Text.h"
#include "tools/bake/sound/Biquad.h"
#include "tools/bake/sound/Measure.h"
#include "tools/bake/sound/Mixing.h"

namespace bake::sound {
namespace {

// The model is a text head of `KEY:value` lines, and after "[DATA]" the numbers, as 32-bit
// little-endian floats and integers. The head says where in them each part lies.
constexpr std::string_view DATA_MARK = "[DATA]\n";
constexpr std::string_view WARPING = "ALPHA=";

/// The pitch stream's windows: the pitch itself, how fast it moves and how that changes.
constexpr size_t PITCH_WINDOWS = 3;
/// Each of its distributions holds a mean and a variance for each window, and how likely the
/// sound is voiced at all.
constexpr size_t PITCH_NUMBERS = 2 * PITCH_WINDOWS + 1;
constexpr float VOICED = 0.5f;

class Model {
public:
    explicit Model(std::string bytes) : _bytes(std::move(bytes)) {
        _dataStart = _bytes.find(DATA_MARK);
        if (_dataStart == std::string::npos) throw BakeError("the voice model has no data");
        _dataStart += DATA_MARK.size();
        for (const std::string& line : split(_bytes.substr(0, _dataStart), "\n")) {
            if (const size_t colon = line.find(':'); colon != std::string::npos) {
                _head[line.substr(0, colon)] = line.substr(colon + 1);
            }
        }
        for (const auto& [key, expected] : {std::pair{"NUM_STATES", "5"},
                                            {"VECTOR_LENGTH[LF0]", "1"},
                                            {"NUM_WINDOWS[LF0]", "3"},
                                            {"IS_MSD[LF0]", "1"}}) {
            if (headValue(key) != expected) {
                throw BakeError(std::string("the voice model has another ") + key);
            }
        }
    }

    std::string headValue(const std::string& key) const {
        const auto found = _head.find(key);
        if (found == _head.end()) throw BakeError("the voice model has no " + key);
        return found->second;
    }

    /// The floats of a part of the data, after `integers` counts at its start.
    std::vector<float> floats(const std::string& part, size_t integers) const {
        const auto [first, count] = placeOf(part, integers);
        std::vector<float> values(count);
        std::memcpy(values.data(), &_bytes[first], count * sizeof(float));
        return values;
    }

    void setFloats(const std::string& part, size_t integers, const std::vector<float>& values) {
        const auto [first, count] = placeOf(part, integers);
        if (values.size() != count) throw BakeError("the voice model's " + part + " would move");
        std::memcpy(&_bytes[first], values.data(), count * sizeof(float));
    }

    void setWarping(double warping) {
        const size_t option = _bytes.find(WARPING);
        if (option == std::string::npos || option > _dataStart) {
            throw BakeError("the voice model has no ALPHA");
        }
        const size_t start = option + WARPING.size();
        const size_t end = _bytes.find('\n', start);
        _bytes.replace(start, end - start, numberText(std::round(warping * 1000) / 1000));
    }

    double warping() const {
        const std::string option = headValue("OPTION[MCP]");
        if (!option.starts_with(WARPING)) throw BakeError("the voice model has no ALPHA");
        return std::stod(option.substr(WARPING.size()));
    }

    std::string bytes() && { return std::move(_bytes); }

private:
    struct Place {
        size_t first, count;
    };

    Place placeOf(const std::string& part, size_t integers) const {
        static_assert(std::endian::native == std::endian::little);
        const std::vector<std::string> ends = split(headValue(part), "-");
        if (ends.size() != 2) throw BakeError("the voice model's " + part + " is unreadable");
        const size_t first = _dataStart + std::stoul(ends[0]) + integers * sizeof(int32_t);
        const size_t end = _dataStart + std::stoul(ends[1]) + 1;
        if (end > _bytes.size() || first > end || (end - first) % sizeof(float) != 0) {
            throw BakeError("the voice model's " + part + " lies outside it");
        }
        return {first, (end - first) / sizeof(float)};
    }

    std::string _bytes;
    size_t _dataStart = 0;
    std::map<std::string, std::string> _head;
};

/// The natural log of the pitch under which the voice seldom goes, a tenth of its voiced
/// distributions lying lower.
double lowLogPitch(std::span<const float> pitches) {
    constexpr double LOW = 0.1;
    std::vector<float> voiced;
    for (size_t i = 0; i + PITCH_NUMBERS <= pitches.size(); i += PITCH_NUMBERS) {
        if (pitches[i + PITCH_NUMBERS - 1] >= VOICED) voiced.push_back(pitches[i]);
    }
    if (voiced.empty()) throw BakeError("the voice model has no voiced pitch");
    const auto low =
        voiced.begin() + static_cast<ptrdiff_t>(LOW * static_cast<double>(voiced.size()));
    std::nth_element(voiced.begin(), low, voiced.end());
    return *low;
}

/// How near "near by" is for a gain: long enough not to ring, short enough not to be heard.
constexpr size_t NEAR_BY = 350;

std::vector<double> leastNearBy(const std::vector<double>& values) {
    std::vector<double> least(values.size());
    std::deque<size_t> rising;  // places of ever larger values, the least first
    for (size_t i = 0; i < values.size() + NEAR_BY; ++i) {
        if (i < values.size()) {
            while (!rising.empty() && values[rising.back()] >= values[i]) rising.pop_back();
            rising.push_back(i);
        }
        if (i < NEAR_BY) continue;
        const size_t centre = i - NEAR_BY;
        while (rising.front() + NEAR_BY < centre) rising.pop_front();
        least[centre] = values[rising.front()];
    }
    return least;
}

std::vector<double> meansNearBy(const std::vector<double>& values) {
    std::vector<double> sums(values.size() + 1, 0);
    for (size_t i = 0; i < values.size(); ++i) sums[i + 1] = sums[i] + values[i];
    std::vector<double> means(values.size());
    for (size_t i = 0; i < values.size(); ++i) {
        const size_t from = i > NEAR_BY ? i - NEAR_BY : 0;
        const size_t to = std::min(values.size(), i + NEAR_BY + 1);
        means[i] = (sums[to] - sums[from]) / static_cast<double>(to - from);
    }
    return means;
}

}  // namespace

std::string shapedVoiceModel(const std::string& bytes, const Voice& voice) {
    Model model(bytes);
    const size_t states = std::stoul(model.headValue("NUM_STATES"));
    std::vector<float> pitches = model.floats("STREAM_PDF[LF0]", states);
    if (pitches.size() % PITCH_NUMBERS != 0) throw BakeError("the voice model's pitch is torn");
    // The pitch rises further above its low notes, and hardly goes below them, as in a voice
    // that tells a story to a small child.
    const double low = lowLogPitch(pitches);
    const double raise = voice.semitones * std::numbers::ln2 / 12;
    const auto lilt = static_cast<float>(voice.lilt);
    for (size_t i = 0; i < pitches.size(); i += PITCH_NUMBERS) {
        float* mean = &pitches[i];
        float* variance = mean + PITCH_WINDOWS;
        mean[0] = static_cast<float>(low + raise + voice.lilt * (mean[0] - low));
        for (size_t window = 0; window < PITCH_WINDOWS; ++window) {
            if (window > 0) mean[window] *= lilt;
            variance[window] *= lilt * lilt;
        }
    }
    model.setFloats("STREAM_PDF[LF0]", states, pitches);
    // How far the pitch strays over a whole line: a variance, with its own variance.
    std::vector<float> strays = model.floats("GV_PDF[LF0]", 1);
    for (size_t i = 0; i + 1 < strays.size(); i += 2) {
        strays[i] *= lilt * lilt;
        strays[i + 1] *= lilt * lilt * lilt * lilt;
    }
    model.setFloats("GV_PDF[LF0]", 1, strays);
    // The spectrum is kept on a warped scale of frequency. Read back on a scale warped less, it
    // comes out stretched upwards, as from a smaller throat.
    const double warping = model.warping();
    const double stretch = (1 + warping) / (1 - warping) * voice.size;
    model.setWarping((stretch - 1) / (stretch + 1));
    return std::move(model).bytes();
}

void clarify(Samples& speech) {
    Biquad::lowShelf(250, -6).apply(speech);
    Biquad::bell(3500, 4, 0.8).apply(speech);
    // A lively voice has sharp peaks, which would otherwise hold the whole line down under the
    // ceiling. They are turned down for a moment, smoothly, as a careful engineer rides a fader.
    constexpr double HEADROOM = PEAK_CEILING - SPEECH_LOUDNESS - 0.5;
    for (int round = 0; round < 2; ++round) {
        const double ceiling = fromDecibels(loudness({speech}) + HEADROOM);
        std::vector<double> gains(speech.size());
        for (size_t i = 0; i < speech.size(); ++i) {
            gains[i] = std::min(1.0, ceiling / std::max(ceiling, double{std::abs(speech[i])}));
        }
        // The least gain that any sample near by needs, then the mean of that near by: never more
        // than a peak needs, and without a sudden step.
        gains = meansNearBy(leastNearBy(gains));
        for (size_t i = 0; i < speech.size(); ++i) speech[i] *= static_cast<float>(gains[i]);
    }
}

}  // namespace bake::sound
