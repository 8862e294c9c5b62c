#pragma once

namespace bake {

class Job;

/// A particle file, checked against the baked pictures.
void bakeParticles(Job& job);

}  // namespace bake
