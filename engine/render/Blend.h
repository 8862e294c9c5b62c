#pragma once

namespace engine {

enum class Blend { Normal, Additive };

}  // namespace engine
