#pragma once

namespace playtest {

class Tour;

/// From the launch with an empty data folder: earns gems, buys and plays everything, restarts, and
/// plays the levels again in another order. It ends on the map.
void playCampaign(Tour& tour);

}  // namespace playtest
