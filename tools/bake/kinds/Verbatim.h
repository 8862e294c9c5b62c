#pragma once

namespace bake {

class Job;

/// A copy with CR LF line ends, which the game's CSV reader needs.
void bakeTable(Job& job);
void bakeTileMap(Job& job);
void bakePage(Job& job);

}  // namespace bake
