#pragma once

#include <random>

#include "tools/bake/sound/Clip.h"

namespace bake::sound {

/// How a sound swells and fades over its length.
enum class Shape { Pluck, Swell, Hold, Grow };

/// The overtones of a tone.
enum class Wave { Sine, Soft, Reed, Bell };

/// What tones and noises have in common.
struct Gesture {
    double seconds = 0;
    Glide hertz;
    Shape shape = Shape::Pluck;
    double flutter = 0;  ///< beats of loudness a second
};

/// Numbers from -1 to 1, the same ones on every machine and in every bake.
class Dice {
public:
    double roll();

private:
    std::mt19937 _engine;
};

/// `vibrato` is in wobbles of pitch a second.
Samples tone(const Gesture& gesture, Wave wave, double vibrato);

/// A band of noise around the gesture's pitch: a hiss at a `sharpness` of 1, a whistle at 10.
Samples noise(const Gesture& gesture, double sharpness, Dice& dice);

}  // namespace bake::sound
