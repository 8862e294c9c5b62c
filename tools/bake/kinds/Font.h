#pragma once

namespace bake {

class Job;

/// A bitmap font from the game's typeface, with fill and outline.
void bakeFont(Job& job);

}  // namespace bake
