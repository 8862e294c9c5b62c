// Tools that stay where the finger lets them go: the full tweezers, the clamp once it has found
// the pit, and the full long tweezers of the rescue's second scene. Wherever a child lets them go,
// a finger takes them up again, and the step goes on.

#include <functional>

#include "Classes/VisibleRect.h"
#include "engine/skeleton/Armature.h"
#include "engine/ui/Widget.h"
#include "tools/playtest/tours/LevelPlayer.h"

namespace playtest {
namespace {

/// What a fingertip covers, in points.
constexpr float FINGER = 40;
const std::vector<std::string> HUD{"btn_map", "coin_bar", "gem_bar", "btn_skip",
                                   "icon_achievement"};

struct Spot {
    std::string where;
    std::function<Vec2()> point;
    /// Whether the tool must stay just there.
    bool isOpen = false;
};

Widget* seeHud(const std::string& name) {
    return see<Widget>(
        [&name](Widget& each) { return each.getName() == name && isOnScreen(&each); });
}

/// In an order in which the tools pass neither over the dish nor into the mouth on their way.
std::vector<Spot> spots() {
    const auto hud = [](const std::string& name) {
        return [name] { return middleOf(seeHud(name)); };
    };
    return {
        {"at the right edge", [] { return VisibleRect::right(); }},
        {"in the open", [] { return VisibleRect::right() - Vec2(150, 0); }, true},
        {"over the tray at the bottom edge", [] { return VisibleRect::bottom() + Vec2(160, 0); }},
        {"under the achievement button", hud("icon_achievement")},
        {"in the top right corner", [] { return VisibleRect::rightTop(); }},
        {"under the skip button", hud("btn_skip")},
        {"under the gems", hud("gem_bar")},
        {"under the coins", hud("coin_bar")},
        {"under the map button", hud("btn_map")},
        {"at the left edge", [] { return VisibleRect::left(); }},
    };
}

/// The point of the tool that was under the finger.
Vec2 gripOf(const TreatmentTool& tool) {
    return tool.convertToWorldSpace(tool.getUseImg()->getPosition());
}

/// A fingertip's room around the point lies in the window, and on no part of the HUD.
bool isInReach(Vec2 point) {
    const Rect tip = Rect::around(point, {FINGER, FINGER});
    const Rect window = VisibleRect::getVisibleRect();
    if (window.intersection(tip) != tip) return false;
    for (const std::string& name : HUD) {
        const Widget* part = seeHud(name);
        if (part && part->getWorldBox().intersects(tip)) return false;
    }
    return true;
}

bool isFull(const Node* tweezers) {
    return tweezers->getUserObject().asString() == "full";
}

bool isDebris(Node& node) {
    return node.getName() == "grass" || node.getName() == "ironwire" || node.getName() == "paper";
}

Vec2 dishPlace() {
    return {VisibleRect::center().x - 180, 280};
}

/// The held tool is let go at each spot, and taken up there again.
void letGoEverywhere(Tour& tour, LevelPlayer& player, const std::string& name,
                     const std::function<bool()>& stillHolds) {
    const Ptr<TreatmentTool> tool = see<TreatmentTool>(name);
    for (const Spot& spot : spots()) {
        tour.step("let the " + name + " go " + spot.where);
        tour.slideTo(withinWindow(spot.point()), Hand::FAST);
        const Vec2 letGo = tour.getFinger();
        tour.release();
        tour.wait(0.1);
        tour.shot(name + " let go " + spot.where);
        const Vec2 grip = gripOf(*tool);
        if (spot.isOpen) tour.expect(grip.distanceTo(letGo) < 1, "it stays where it was let go");
        tour.expect(isInReach(grip), "it lies clear of the HUD and of the window's edges");

        player.pickUp(name);
        tour.expect(gripOf(*tool).distanceTo(tour.getFinger()) < 1, "it follows the finger again");
        tour.expect(stillHolds(), "it holds what it held");
    }
}

void letToolsGo(Tour& tour) {
    startLevel(tour, 0);
    LevelPlayer player(tour);
    player.waitForScene(0);
    tour.step("skip to the second scene");
    player.skipScene();
    player.waitForScene(1);
    player.use("magnifyingglass");

    const Ptr<TreatmentTool> tweezers = player.pickUp("tweezers");
    const Ptr<Node> nose = see<Node>(isDebris)->getParent();
    const auto inNose = [&nose](Node& each) { return each.getParent() == nose && isDebris(each); };
    for (int bit = 1; bit <= 4; ++bit) {
        tour.step(format("pick out debris %d", bit));
        if (bit > 1) player.pickUp("tweezers");
        player.carryTo(middleOf(see<Node>(inNose)), [&] { return isFull(tweezers); });
        tour.expect(isFull(tweezers), "the tweezers hold a bit");
        if (bit == 1) letGoEverywhere(tour, player, "tweezers", [&] { return isFull(tweezers); });
        player.carryTo(dishPlace(), [&] { return !isFull(tweezers); });
        tour.expect(!isFull(tweezers), "the bit is in the dish");
    }

    tour.step("find the pit");
    player.use("clamp");
    player.pickUp("clamp");
    letGoEverywhere(tour, player, "clamp", [] { return true; });
    tour.step("open the mouth wide");
    player.carryInto(player.getTarget());
    tour.release();

    tour.step("take the pit out");
    const Ptr<TreatmentTool> longTweezers = player.pickUp("longtweezers");
    const Armature* face = see<Armature>(
        [](Armature& each) { return each.getSkeletonName().starts_with("level1_Body"); });
    player.carryInto(face->getDisplay("mouth")->getWorldBox(),
                     [&] { return isFull(longTweezers); });
    tour.expect(isFull(longTweezers), "the long tweezers hold the pit");
    letGoEverywhere(tour, player, "longtweezers", [&] { return isFull(longTweezers); });
    player.carryTo(dishPlace());
    player.collectReward();
}

const Listed listed({.name = "level1-letting-go",
                     .summary = "Lets held tools of the rescue go under the HUD and at the edges",
                     .script = letToolsGo});

}  // namespace
}  // namespace playtest
