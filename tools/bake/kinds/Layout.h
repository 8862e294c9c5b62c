#pragma once

namespace bake {

class Job;

/// A layout with its includes filled in, checked against the baked sheets, pictures and fonts.
void bakeLayout(Job& job);

}  // namespace bake
