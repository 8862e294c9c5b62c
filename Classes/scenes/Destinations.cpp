#include "Classes/scenes/Destinations.h"

namespace destinations {

void fadeToMap() {}

void pushMiniGames() {}

}  // namespace destinations
