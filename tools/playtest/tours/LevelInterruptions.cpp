#include <algorithm>

#include "Classes/SavedData.h"
#include "Classes/framework/FinishLayer.h"
#include "engine/core/Clock.h"
#include "engine/scene/Director.h"
#include "tools/playtest/tours/LevelPlayer.h"

namespace playtest {
namespace {

constexpr double PATIENCE = 120;
constexpr double GLANCE = 0.1;
/// Longer than any step takes by itself.
constexpr double AFTERMATH = 5;

/// A button of the HUD, and the picture of the question that it opens.
struct WayOut {
    const char* button;
    const char* question;
};

Widget* usable(const std::string& name) {
    return see<Widget>([&name](Widget& each) {
        return each.getName() == name && each.isUsable() && isOnScreen(&each);
    });
}

/// What a child who wants out would tap now, or null. Other popups are declined on the way.
Widget* nextButton(const WayOut& way) {
    if (Director::get().isInTransition()) return nullptr;
    if (see<FinishLayer>()) return usable("btn_ok");
    if (see(way.question)) return usable("btn_yes");
    for (const char* name : {"btn_no", "btn_close", "btn_ok"}) {
        if (Widget* button = usable(name)) return button;
    }
    return usable(way.button);
}

/// The reward popup pays what it has ticked. A step that was under way may since have ended beneath
/// it.
int countTicks(Tour& tour, const CustomLevelLayer& scene) {
    int ticks = 0;
    while (see(format("icon_done_%d", ticks + 1))) ++ticks;
    const int done = std::min(scene.getToolsDoneCount(), scene.getToolsNumber());
    tour.expect(ticks == done || (ticks == done - 1 && !scene.isGameFinish()),
                "the done tools are ticked");
    return ticks;
}

/// Continues, and then watches that nothing of the old scene pays or treats any more.
void continueAndWatch(Tour& tour, LevelPlayer& player) {
    const CustomLevelLayer* old = LevelPlayer::scene();
    const int coins = saved::coins() + rewardFor(*old, countTicks(tour, *old));
    tour.tapButton("btn_ok");
    player.expectNoLoopingSound();
    tour.wait(AFTERMATH);
    if (!LevelPlayer::isInLevel()) return;

    tour.expectEqual(saved::coins(), coins, "the coin balance");
    tour.expect(!see<FinishLayer>(), "the scene has only one reward popup");
    if (const CustomLevelLayer* next = LevelPlayer::scene()) {
        tour.expectEqual(next->getToolsDoneCount(), 0, "the next scene's count of done tools");
    }
}

/// A scene, or the whole level, may end by itself before the way out is taken.
struct Outcome {
    bool agreed = false;
    bool skipped = false;
};

Outcome takeWayOut(Tour& tour, LevelPlayer& player, const WayOut& way) {
    Outcome outcome;
    const double deadline = Clock::seconds() + PATIENCE;
    while (LevelPlayer::isInLevel()) {
        tour.expect(Clock::seconds() < deadline, format("\"%s\" leads to the map", way.button));
        Widget* button = nextButton(way);
        if (!button) {
            tour.wait(GLANCE);
        } else if (see<FinishLayer>()) {
            outcome.skipped |= !LevelPlayer::scene()->isGameFinish();
            continueAndWatch(tour, player);
        } else {
            // The reward popup may open under the finger, so this tap may come to nothing.
            outcome.agreed |= button->getName() == "btn_yes";
            tour.tap(middleOf(button));
        }
    }
    player.waitForMap();
    return outcome;
}

}  // namespace

void skipToMap(Tour& tour) {
    LevelPlayer player(tour);
    const Outcome outcome = takeWayOut(tour, player, {"btn_skip", "pic_skip"});
    tour.expect(player.countEvents("exit") <= 1, "the level ends once");
    tour.expect(!outcome.skipped || player.countEvents("levelfinish") == 0,
                "a level with a skipped scene does not count as finished");
}

void exitToMap(Tour& tour) {
    LevelPlayer player(tour);
    if (!takeWayOut(tour, player, {"btn_map", "pic_map"}).agreed) return;
    tour.expectEqual(player.countEvents("exit"), 1, "the number of exit events");
    tour.expectEqual(player.countEvents("levelfinish"), 0, "the number of finish events");
}

std::vector<Interruption> levelInterruptions() {
    return {{"skip", skipToMap}, {"exit to the map", exitToMap}};
}

}  // namespace playtest
