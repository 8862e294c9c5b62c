/*
 * Follows a mouse hole through its states: an occupant comes up, waits a second, then ducks or is
 * hit, and the hole goes idle. The tests start it with appear() and watch the state, by
 * nextState() for the next change or by fixed waits for the timing. The second test pins down that
 * a hit does not cancel the wait that is already running.
 */
#include "Classes/minigames/MouseHole.h"

#include "engine/skeleton/ArmatureStore.h"
#include "tests/support/GameTest.h"

namespace {

using State = MouseHole::State;

class MouseHoleTest : public GameTest {
protected:
    void SetUp() override {
        // The hole's animations come from this skeleton, so it has to be in the store before the
        // hole is created.
        ASSERT_TRUE(ArmatureStore::add("MiniGames/Mouse/Whac_A_Mole/Whac_A_Mole.ExportJson"));
        hole = add(MouseHole::create("Whac_A_Mole", "A_appear", "A_disappear", "A_stun"));
    }

    /// The state that follows the present one.
    State nextState() {
        const State present = hole->getHoleState();
        // Gives up after 300 steps, which is 5 s, and then answers the unchanged state, so a stuck
        // hole fails the caller's check instead of hanging.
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

TEST_F(MouseHoleTest, AHitLeavesTheWaitRunningAndTheHoleDucksWhenItEnds) {
    // A hit during the wait: its 1 s still ends in the duck, whether the beaten occupant is still
    // giggling, the hole has gone back to idle, or a newcomer is coming up.
    enum class Then { StillGiggling, Idle, NewcomerAppearing };
    const struct {
        double hitAfter;
        Then then;
    } cases[] = {{0.5, Then::StillGiggling}, {0.0, Then::Idle}, {0.0, Then::NewcomerAppearing}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.hitAfter << " then " << static_cast<int>(c.then));
        // The last case leaves the hole with the B animations, so each round sets it up afresh.
        hole->setHole(MouseHoleType::CHARACTER, "A_appear", "A_disappear", "A_stun");
        hole->appear();
        ASSERT_EQ(nextState(), State::WAITING);
        // Counts from the start of the wait, not from the hit, so that the checks fall at 0.9 s
        // and 1.1 s in every case. A hit at 0.5 is followed by waits of 0.4 and 0.2.
        double waited = c.hitAfter;
        wait(waited);
        hole->onhit();
        ASSERT_EQ(hole->getHoleState(), State::HIT);
        if (c.then != Then::StillGiggling) {
            // Steps through the giggle and counts each step as 1/60 s. It stops at 1 s, when the
            // wait would be over and the case could no longer be tested.
            for (; hole->getHoleState() == State::HIT && waited < 1; waited += 1.0 / 60) step();
            ASSERT_EQ(hole->getHoleState(), State::IDLE) << "the giggle outlasts the wait";
        }
        if (c.then == Then::NewcomerAppearing) {
            hole->setHole(MouseHoleType::CHARACTER, "B_appear", "B_disappear", "B_stun");
            hole->appear();
        }
        // A giggle that ends later than 0.9 s leaves no room for the early check, which is then
        // skipped.
        if (waited < 0.9) {
            wait(0.9 - waited);
            EXPECT_NE(hole->getHoleState(), State::DISAPPEARING) << "the wait ended early";
            waited = 0.9;
        }
        wait(1.1 - waited);
        EXPECT_EQ(hole->getHoleState(), State::DISAPPEARING) << "the wait was called off";
        EXPECT_FALSE(hole->canBeHit());
        EXPECT_EQ(nextState(), State::IDLE);
    }
}

}  // namespace
