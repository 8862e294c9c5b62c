#pragma once

namespace bake {

class Job;

/// A rig becomes a skeleton and a sheet of its parts.
void bakeSkeleton(Job& job);

}  // namespace bake
