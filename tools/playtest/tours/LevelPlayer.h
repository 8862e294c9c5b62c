#pragma once

#include <string>
#include <vector>

#include "Classes/framework/CustomLevelLayer.h"
#include "tools/playtest/core/Tour.h"
#include "tools/playtest/tours/Hints.h"

namespace playtest {

/// Saves that many gems, and goes through the level's story, with the patient of the tour's
/// options, until the first scene is ready. Levels count from 0.
void startLevel(Tour& tour, int levelIndex, int gems = 20);

/// Plays the level that is on screen, with tools of either kind:
///
///     LevelPlayer player(tour);
///     player.waitForScene(0);
///     tour.step("x-ray");
///     player.use("xray");
///     tour.step("cool the bruises");
///     player.rubAway("icepack");
///     player.collectReward();
///     ...
///     player.waitForCelebrationAndMap();
///
/// Make it before the level has sent the events that it is to check.
class LevelPlayer {
public:
    using Condition = Hand::Condition;

    explicit LevelPlayer(Tour& tour);

    /// The topmost scene that is built and has not handed over, or null.
    static CustomLevelLayer* scene();
    CustomLevelLayer* waitForScene(int sceneIndex);

    /// Waits until it is the tool's turn and it can be picked up. A locked one is bought through
    /// its popup, and the price is checked.
    TreatmentTool* waitForTool(const std::string& name);
    /// For a tool that works when it is pressed.
    void tapTool(const std::string& name);
    /// Waits for the tool, and lifts it a little way out of the tray.
    TreatmentTool* pickUp(const std::string& name);
    /// Presses on the tool as it is now, whether or not that picks it up.
    void grab(TreatmentTool* tool);
    /// Whether it can be picked up now, or is locked and holds the scene up.
    static bool hasItsTurn(TreatmentTool& tool);
    /// Whether the tool that was picked up still follows the finger.
    bool isHolding() const;
    /// Its working end, in the world.
    Vec2 getTip() const;
    /// One of its target rectangles: that of the name, or the first.
    Rect getTarget(const std::string& name = "") const;

    // These move the working end, and leave the finger down. They stop early when `until` comes
    // true, or when the scene takes the tool out of the hand.

    void carryTo(Vec2 point, const Condition& until = {});
    /// To its middle. Fails when the rectangle can't be reached.
    void carryInto(const Rect& area, const Condition& until = {});
    /// To and fro inside the area. Fails unless `done` comes true.
    void rub(const Rect& area, const std::string& what, const Condition& done);
    /// Waits for the hand that shows how to rub with the tool in hand, holds it against the tool's
    /// target and the surface that is rubbed there, and answers the two ends of its stroke.
    std::pair<Vec2, Vec2> watchRubbingHint(const Node* surface);
    /// The same, and then strokes as it shows until the scene takes the tool.
    void rubAsShown(const Node* surface);

    /// Drags the gauze roll along its way (one of the steps' three) until nearly all of its strip
    /// is uncovered, and checks that the dressing does not look done before its step is: the
    /// arrow is still up, the rest of the strip is still to come, and the roll has not run past
    /// the strip's end. Then drags it on to the end, and checks that the whole strip shows.
    void unrollToTheEnd(const std::string& roll, Vec2 way);

    /// Picks the tool up, carries it into a target, as `getTarget` names them, and lets go.
    void use(const std::string& name, const std::string& target = "");
    /// Rubs each of the tool's targets until the scene has removed it, and lets go.
    void rubAway(const std::string& name);

    /// Waits for the reward popup of a normal finish, continues, and checks that the coins of every
    /// tool were paid.
    void collectReward();
    /// Through the HUD's button, its question and the reward popup.
    void skipScene();
    /// Waits for the fireworks and then the map. `reported` tells whether this level sends its exit
    /// and finish events.
    void waitForCelebrationAndMap(bool reported = true);
    /// Also checks that no looping sound is left.
    void waitForMap();
    /// How often, since this player was made, an event of that action was sent: "exit", "skip",
    /// "levelfinish".
    int countEvents(const std::string& action) const;

    static bool isInLevel();
    void expectNoLoopingSound();

private:
    void buy(TreatmentTool* tool);
    void rubBetween(Vec2 from, Vec2 to, const std::string& what, const Condition& done);
    Vec2 fingerFor(Vec2 tip) const;

    Tour& _tour;
    size_t _earlierEvents;
    Weak<TreatmentTool> _held;
};

/// What a scene's first `toolCount` tools pay, by the level table.
int rewardFor(const CustomLevelLayer& scene, int toolCount);

// From whatever state a level is in, through its HUD (LevelInterruptions.cpp)

/// Skips this scene and all that remain.
void skipToMap(Tour& tour);
void exitToMap(Tour& tour);
/// Both, for a tour's `interruptions`.
std::vector<Interruption> levelInterruptions();

}  // namespace playtest
