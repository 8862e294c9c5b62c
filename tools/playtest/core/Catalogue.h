#pragma once

#include <functional>
#include <string>
#include <vector>

namespace playtest {

class Tour;
using Script = std::function<void(Tour&)>;

/// A way of breaking off in the middle of a step, such as skipping the scene.
struct Interruption {
    std::string name;
    /// Takes over with the finger lifted, wherever the tour was, and plays to a good end.
    Script script;
};

struct TourDefinition {
    std::string name;
    std::string summary;
    Script script;
    /// Whether `--model` makes a difference; the tests then play it with each patient.
    bool hasPatient = false;
    /// `playtest interrupt` tries each of these in each interruptible step.
    std::vector<Interruption> interruptions;
};

/// All tours, by name.
const std::vector<TourDefinition>& catalogue();

/// A static one of these, in any file of tours/, puts a tour into the catalogue.
struct Listed {
    explicit Listed(TourDefinition definition);
};

}  // namespace playtest
