/*
 * Presses and drags a joystick and checks the direction, the offset and the previous offset that
 * it reports. addJoystick() builds one from pictures drawn on the spot, hooks up the callback that
 * fills `last` and `reports`, and activates it. The tests then move the finger relative to the
 * centre of the base.
 */
#include "Classes/libs/qob_extends/WzJoystick.h"

#include "tests/support/GameTest.h"

using namespace namespaceWz;
using enum WzJoystickEnum;

namespace {

class Joystick : public GameTest {
protected:
    static constexpr Vec2 CENTER{300, 300};

    /// Its knob is 20 across.
    WzJoystick* addJoystick(int diameter, Vec2 position) {
        // The size is part of the name, so joysticks of different sizes in one test get different
        // pictures.
        const std::string base = format("base%d.png", diameter);
        writePicture(base, Image(diameter, diameter));
        writePicture("knob.png", Image(20, 20));
        auto* joystick = add(WzJoystick::createWithPath(base, "knob.png"));
        joystick->setPosition(position);
        joystick->directionCallback = [this](Vec2 now, Vec2 before, WzJoystickEnum where) {
            last = {now, before, where};
            ++reports;
        };
        joystick->setActive();
        return joystick;
    }

    struct {
        Vec2 offset, previous;
        WzJoystickEnum direction;
    } last{};
    int reports = 0;
};

TEST_F(Joystick, TellsEightDirectionsAndKeepsTheLastOnABorder) {
    addJoystick(100, CENTER);
    // Each direction covers 45 degrees, with borders 22.5 degrees to either side of its axis. (20,
    // 8) is at 21.8 degrees and still RIGHT; (20, -9) is at -24.2 and already DOWN_RIGHT. (-20,
    // 0), at exactly 180, counts as a border too and keeps the UP_LEFT of the move before it.
    const std::pair<Vec2, WzJoystickEnum> moves[] = {
        {{0, 20}, UP},       {{20, 20}, UP_RIGHT},    {{20, 8}, RIGHT},  {{20, -9}, DOWN_RIGHT},
        {{0, -20}, DOWN},    {{-20, -20}, DOWN_LEFT}, {{-20, -1}, LEFT}, {{-20, 20}, UP_LEFT},
        {{-20, 0}, UP_LEFT}, {{-20, 1}, LEFT}};
    press(CENTER);
    Vec2 previous;
    for (const auto& [offset, direction] : moves) {
        moveTo(CENTER + offset);
        EXPECT_EQ(last.direction, direction) << offset.x << ", " << offset.y;
        EXPECT_EQ(last.offset, offset);
        // The exchange reads the old offset and stores the new one for the next round.
        EXPECT_EQ(last.previous, std::exchange(previous, offset));
    }
    release();
    EXPECT_EQ(last.direction, NONE);
    EXPECT_EQ(last.offset, Vec2());
    EXPECT_EQ(last.previous, Vec2());
}

TEST_F(Joystick, EachKnobStaysOnItsOwnRimAndReturnsToItsOwnCentre) {
    for (const int diameter : {100, 220}) {
        const Vec2 center(300, diameter * 3);
        const auto* joystick = addJoystick(diameter, center);
        press(center);
        moveTo(center + Vec2(-180, 240));
        // The finger is 300 away in the direction (-0.6, 0.8). The knob stops where its own edge
        // meets the rim, at the base's radius less 10: (-24, 32) on the small base and (-60, 80)
        // on the large one.
        EXPECT_TRUE(isNear(joystick->getVelocity(), Vec2(-0.6f, 0.8f) * (diameter / 2.0f - 10)));
        release();
        EXPECT_EQ(joystick->getVelocity(), Vec2());
    }
}

TEST_F(Joystick, TakesOnlyTouchesOnItsBaseAndOnlyWhileActive) {
    auto* joystick = addJoystick(100, CENTER);
    // Starts 60 from the centre, outside the base's radius of 50; sliding onto the base later
    // doesn't count.
    drag(CENTER + Vec2(60, 0), CENTER);
    EXPECT_EQ(reports, 0);

    press(CENTER + Vec2(30, 0));
    joystick->setDisable();
    EXPECT_EQ(joystick->getVelocity(), Vec2());
    release();
    tap(CENTER);
    // Covers the press, the disabling, the release and the tap together. Touches taken while
    // disabled would raise it.
    EXPECT_EQ(reports, 2);
}

}  // namespace
