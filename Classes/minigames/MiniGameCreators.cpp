// MiniGameLayer: its calls up to the games.

#include "Classes/minigames/Classify.h"
#include "Classes/minigames/MiniGameLayer.h"
#include "Classes/minigames/Mouse.h"
#include "Classes/minigames/SuperMan.h"
#include "Classes/minigames/Unification.h"
#include "Classes/minigames/jumping/FrogJump.h"
#include "Classes/minigames/jumping/Ladder.h"

namespace {

template <class Game>
MiniGameLayer* make() {
    return Game::create();
}

}  // namespace

const std::array<MiniGameLayer::Creator, MiniGameLayer::GAME_COUNT> MiniGameLayer::s_gameCreators{
    // FLYING
    make<SuperMan>,
    // FROG
    make<FrogJump>,
    // SORTING
    make<Classify>,
    // MOLE
    make<Mouse>,
    // SQUIRREL
    make<Ladder>,
    // CARDS
    make<Unification>,
};
