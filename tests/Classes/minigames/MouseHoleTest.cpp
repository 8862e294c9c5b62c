#include "Classes/minigames/MouseHole.h"

#include "engine/skeleton/ArmatureStore.h"
#include "tests/support/GameTest.h"

namespace {

using State = MouseHole::State;

class MouseHoleTest : public GameTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(ArmatureStore::add("MiniGames/Mouse/Whac_A_Mole/Whac_A_Mole.ExportJson"));
        hole = add(MouseHole::create("Whac_A_Mole", "A_appear", "A_disappear", "A_stun"));
    }

    /// The state that follows the present one.
    State nextState() {
        const State present = hole->getHoleState();
        for (int steps = 0; steps < 300 && hole->getHoleState() == present; ++steps) step();
        return hole->getHoleState();
    }

    MouseHole* hole = nullptr;
};

TEST_F(MouseHoleTest, AnOccupantLeftAloneWaitsASecondAndDucks) {
    hole->appear();
    ASSERT_EQ(nextState(), State::WAITING);
    wait(0.9);
    EXPECT_TRUE(hole->canBeHit());
    wait(0.2);
    EXPECT_EQ(hole->getHoleState(), State::DISAPPEARING);
    EXPECT_EQ(nextState(), State::IDLE);
}

TEST_F(MouseHoleTest, AHitCancelsTheWait) {
    for (const double hitAfter : {0.0, 0.5, 0.9}) {
        SCOPED_TRACE(hitAfter);
        hole->appear();
        ASSERT_EQ(nextState(), State::WAITING) << "the occupant was cut short";
        wait(hitAfter);
        hole->onhit();
        ASSERT_EQ(nextState(), State::IDLE) << "the beaten occupant came back";
    }
}

}  // namespace
