// MiniGameLayer: its calls up to the games.

#include "Classes/minigames/MiniGameLayer.h"

namespace {

template <class Game>
MiniGameLayer* make() {
    return Game::create();
}

}  // namespace

const std::array<MiniGameLayer::Creator, MiniGameLayer::GAME_COUNT> MiniGameLayer::s_gameCreators{
    // FLYING
    nullptr,
    // FROG
    nullptr,
    // SORTING
    nullptr,
    // MOLE
    nullptr,
    // SQUIRREL
    nullptr,
    // CARDS
    nullptr,
};
