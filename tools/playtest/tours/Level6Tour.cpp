/*
 * Plays the smoothie level by touch, key and tilt sensor, and checks after each move what is
 * drawn, heard, saved and reported. JuiceMaker goes through the scenes in a fixed order, and each
 * step ends by waiting for what the next one needs. The colour of the juice, the tint of the
 * fruit's pieces and the chosen decorations are carried along, so that later scenes can be
 * compared with earlier choices. How much is bought depends on the coins at that moment, so the
 * scripts at the end set the balance before they start the level.
 */
#include "tools/playtest/tours/Level6Tour.h"

#include <algorithm>
#include <optional>

#include "Classes/AdapterScreen.h"
#include "Classes/SavedData.h"
#include "Classes/levels/level6/Level6.h"
#include "Classes/libs/qob_extends/WzUtility.h"
#include "Classes/scenes/AlbumScene.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Director.h"
#include "engine/storage/Files.h"
#include "tools/playtest/tours/ItemBoxPlayer.h"
#include "tools/playtest/tours/LevelPlayer.h"
#include "tools/playtest/tours/Sights.h"

namespace playtest {
namespace {

// Counted from zero, as startLevel() expects it.
constexpr int LEVEL_INDEX = 5;
// What one fruit or one decoration costs; the scripts derive their starting balance from it.
constexpr int PRICE = 300;
// The two fruits that cost nothing. The strawberry uses the red pictures, the kiwi the yellow
// ones, although its pieces are tinted green.
constexpr int STRAWBERRY = 1, KIWI = 2;

/// The three ways to tip the bowl.
enum class Tilt { Drag, Key, Sensor };

/// Each patient has a taste of its own, so that between them the tours see most of the menu.
struct Order {
    // Number of the fruit in its box, used only if the coins suffice.
    int fruit;
    // Goes into the names of movements and pictures, such as "juicing_red", so it must be spelt as
    // they are.
    const char* color;
    // One number for all four kinds of decoration.
    int design;
};
// No entry uses a free fruit (1 or 2) or the free design 1, so each choice here costs PRICE.
// Models 1 to 4 take entries 0 to 3: model 2 gets fruit 10, yellow, design 3.
constexpr Order ORDERS[] = {{4, "red", 2}, {10, "yellow", 3}, {8, "red", 4}, {6, "yellow", 5}};

// Matches any part of the frame's name, so a folder such as "/fruits/" finds a whole group.
// Sprites without a frame are passed over.
std::vector<Sprite*> seePictures(const std::string& part) {
    return seeAll<Sprite>([&part](Sprite& each) {
        const SpriteFrame* frame = each.getSpriteFrame();
        return frame && frame->getName().find(part) != std::string::npos;
    });
}

// Counts the files themselves, so a caller compares with an earlier count or starts with no
// photos.
size_t countPhotos() {
    std::vector<std::string> names;
    namespaceWz::WzUtility::getFiles(Files::getWritablePath(), ".jpg", names);
    return names.size();
}

class JuiceMaker {
public:
    // Models count from 1, entries from 0.
    explicit JuiceMaker(Tour& tour)
        : _tour(tour), _player(tour), _order(ORDERS[(tour.options().model - 1) % 4]) {}

    // The order is fixed: each step starts in the state in which the one before it stopped.
    // blendAndPour() ends in the second scene, decorate() in the third, and takePhoto() on the
    // map.
    void play() {
        addIce(Tilt::Drag);
        addFruit();
        blendAndPour();
        decorate();
        enjoy();
        takePhoto();
    }

    // Can also run alone, straight after startLevel(). It ends when the box of fruits is open,
    // which is where addFruit() begins.
    void addIce(Tilt tilt) {
        _player.waitForScene(0);
        _tour.step("the juicer slides in");
        waitForArrow();
        _tour.wait(1);
        _tour.step("pick up the bowl");
        _tour.tap(partOf("bowl_1", "bowl_default"));
        _tour.expect(see("pad") && see("title") && !seeArrow(), "the hint shows how to tilt");
        _tour.expect(shows(*see<Sprite>("title"), "title_shake.png"),
                     "the caption shows the gesture");

        _tour.step("tip the bowl");
        // Each way returns only once the lid has started to move, so the hint must be gone by the
        // next check.
        if (tilt == Tilt::Drag) tipByDragging();
        else if (tilt == Tilt::Key) tipByKey();
        else tipBySensor();
        _tour.expect(!see("pad") && !see("title"), "the hint has gone");

        _tour.step("the ice falls");
        shootInto("bowl_ice", 0.5);
        _tour.waitFor("ScrollView");
        _tour.expect(!seePlaying("bowl_ice"), "the bowl has gone");
        expectHeard("Ice into glass");
    }

private:
    // Null while no arrow shows, which lets waitForArrow() use it directly as its condition.
    static Sprite* seeArrow() {
        const auto arrows = seePictures("arrow.png");
        return arrows.empty() ? nullptr : arrows.front();
    }
    void waitForArrow() { _tour.waitUntil("an arrow", seeArrow); }

    // Finds the armature by its current movement, which may be standing still. Whoever needs it to
    // be moving must ask isPlaying() as well.
    static Armature* seePlaying(const std::string& movement) {
        return see<Armature>([&movement](Armature& each) {
            return each.getAnimation().getCurrentMovement() == movement;
        });
    }
    // The armature is looked up only after the wait, when its movement has come up.
    Node* partOf(const std::string& bone, const std::string& movement) {
        _tour.waitUntil(movement, [&] { return seePlaying(movement); });
        return seePlaying(movement)->getDisplay(bone);
    }
    // Being current is not enough here: the movement must run, so that the picture is taken the
    // given number of seconds into it.
    void shootInto(const std::string& movement, double seconds) {
        _tour.waitUntil(movement + " to play", [&] {
            return seePlaying(movement) && seePlaying(movement)->getAnimation().isPlaying();
        });
        _tour.wait(seconds);
        _tour.shot(movement);
    }
    void expectHeard(const std::string& sound) {
        // Looks through all sounds the game has recorded, so it tells that this one was played,
        // not when.
        _tour.expect(std::ranges::count(_tour.game().sounds, "Sounds/Level6/" + sound + ".mp3") > 0,
                     '"' + sound + "\" was played");
    }

    // The juicer stands still in "juicer_default" until the tilt is accepted; its first motion is
    // the sign that the ice is on its way.
    static bool isLidComingOff() {
        Armature* juicer = seePlaying("juicer_default");
        return juicer && juicer->getAnimation().isPlaying();
    }

    /// As the caption shows it: held down, and scribbled to the left.
    void tipByDragging() {
        _tour.press(_G_GetPosition(480, 480));
        // Strokes go up and down in turn, each 30 further left, so eight of them come to 240 at
        // most. Each one breaks off as soon as the lid moves.
        for (int stroke = 0; stroke < 8 && !isLidComingOff(); ++stroke) {
            _tour.slideBy({-30, stroke % 2 == 0 ? 40.f : -40.f}, Hand::USUAL, isLidComingOff);
            if (stroke == 1) _tour.shot("tipping");
        }
        // The finger stays down until the lid moves, because the gesture is a held one.
        _tour.waitUntil("the lid to come off", isLidComingOff);
        _tour.release();
    }

    void tipByKey() {
        _tour.setKey(TiltSimulator::Key::Left, true);
        _tour.waitUntil("the lid to come off", isLidComingOff);
        // Let go, or the key would still tip in whatever is played next.
        _tour.setKey(TiltSimulator::Key::Left, false);
    }

    /// Leans a little further each time, up to the very reading that pours.
    void tipBySensor() {
        // A sensor reading, with the bowl's angle and the hint that must follow from it.
        struct Lean {
            double x;
            long degrees;
            bool showsHint;
        };
        // The bowl turns 90 degrees for each unit to the left: -0.2 gives -18, and -0.49 gives
        // -44.1, rounded to -44. A reading to the right leaves it as it was, so 0.3 after -0.1
        // still expects -9, while 0 levels it. The hint stays at 9 degrees, is gone at 18, and
        // returns when the bowl is level.
        for (const Lean lean : {Lean{0.8, 0, true},
                                {-0.1, -9, true},
                                {0.3, -9, true},
                                {-0.2, -18, false},
                                {0, 0, true},
                                {-0.49, -44, false}}) {
            _tour.setSensor(Acceleration{.x = lean.x});
            _tour.wait(1);
            _tour.expect(!seePlaying("bowl_ice")->getAnimation().isPlaying(), "the ice stays in");
            _tour.expectEqual(std::lround(seePlaying("bowl_ice")->getRotation()), lean.degrees,
                              "the bowl's angle");
            _tour.expectEqual(see("pad") != nullptr, lean.showsHint, "whether the hint shows");
        }
        // Only 0.01 beyond the last lean, which must not pour.
        _tour.setSensor(Acceleration{.x = -0.5});
        _tour.waitUntil("the lid to come off", isLidComingOff);
        // Takes the simulated reading away again.
        _tour.setSensor(std::nullopt);
    }

    // Needs the box of fruits to be open, and returns when the arrow is back, which means that the
    // next move may be made.
    void drop(int fruit, const std::string& color) {
        chooseDesign(_tour, fruit);
        _tour.expect(!seeArrow() && !reachDesign(_tour, fruit)->isUsable(), "one fruit at a time");
        shootInto("fruit_" + color, 0.3);
        waitForArrow();
        // Five in all and five of this colour: together they show that no piece of an earlier
        // fruit is left.
        _tour.expectEqual(seePictures("/fruits/").size(), 5u, "the number of pieces");
        _tour.expectEqual(seePictures("/fruits/" + color).size(), 5u, "those that are " + color);
        const Color tint = seePictures("/fruits/").front()->getColor();
        _tour.expect(
            std::ranges::all_of(seePictures("/fruits/"),
                                [&](const Sprite* each) { return each->getColor() == tint; }),
            "the pieces are of one colour");
        if (fruit == KIWI) {
            _tour.expect(tint.g > tint.r && tint.g > tint.b, "a kiwi's pieces are green");
        }
        // The first fruit has nothing to be compared with, so it passes; the second must differ
        // from it.
        _tour.expect(!_pieceTint || *_pieceTint != tint, "another fruit has another colour");
        // Ends up as the tint of the last fruit, which the juice must have in the later scenes.
        _pieceTint = tint;
    }

    /// A change of mind: the first fruit is of the other colour.
    void addFruit() {
        const bool red = _color == "red";
        _tour.step("a free fruit");
        _tour.expect(!isDesignLocked(_tour, STRAWBERRY) && !isDesignLocked(_tour, KIWI),
                     "two fruits are free");
        // An order for red drops the kiwi first, then its own fruit, or the strawberry if there
        // are fewer than 300 coins.
        drop(red ? KIWI : STRAWBERRY, red ? "yellow" : "red");
        _tour.step("another fruit");
        drop(saved::coins() >= PRICE ? _order.fruit : red ? STRAWBERRY : KIWI, _color);
    }

    void blendAndPour() {
        _tour.step("blend");
        // Before blending, the button belongs to the movement "juicing_red" whatever the fruit;
        // only afterwards does the name follow the colour.
        _tour.tap(partOf("button", "juicing_red"));
        _tour.expect(!see("ScrollView") && seePictures("/fruits/").empty(), "the fruit is in");
        shootInto("juicing_" + _color, 1);
        _tour.tap(middleOf(partOf("button", "juicing_" + _color)));  // Too early to count.
        // The arrow comes back when the juicer may be opened, so the early tap must not have
        // opened it.
        waitForArrow();
        expectHeard("juicerworking");

        _tour.step("open the juicer");
        _tour.tap(partOf("button", "juicing_" + _color));
        shootInto("juicer_open_" + _color, 0.6);
        _tour.waitUntil("the pouring", [&] { return seePlaying("juicer_" + _color); });
        _tour.step("pour");
        shootInto("juicer_" + _color, 1.1);
        _tour.wait(1.7);
        _tour.shot("poured");
        _player.waitForScene(1);
    }

    void decorate() {
        _tour.expectEqual(seePictures("glass_" + _color).size(), 1u, "glasses of that juice");
        _tour.expect(seePictures("glass_" + _color).front()->getColor() == _pieceTint,
                     "the juice has the colour of the fruit's pieces");
        // The button that finishes the drink must still be missing before each kind, even when
        // three of the four are on the glass.
        for (const std::string category : {"frosting", "ornament", "sticker", "sucker"}) {
            _tour.step("choose the " + category);
            _tour.expect(!see("btn_done"), "the drink can't be finished yet");
            _tour.tapButton(category);
            _tour.expect(!isDesignLocked(_tour, 1), "the first design is free");
            chooseDesign(_tour, 1);
            // Asked anew for each kind, since every purchase lowers the balance. With 700 coins
            // the fruit leaves 400 and the frosting 100, so the other three keep design 1.
            const int design = saved::coins() >= PRICE ? _order.design : 1;
            chooseDesign(_tour, design, format("%s_%d.png", category.c_str(), design));
            _decorations.push_back(format("%s_%d.png", category.c_str(), design));
            // One, although two designs were chosen: the second replaces the first.
            _tour.expectEqual(seePictures(category + '_').size(), 1u, "the number on the glass");
        }
        expectDecorations();

        _tour.step("put the box away");
        // A second tap on the button of the open kind closes its box.
        _tour.tapButton("sucker");
        _tour.expect(!see("ScrollView"), "the box is closed");
        _tour.step("finish decorating");
        _tour.tapButton("btn_done");
        _player.waitForScene(2);
    }

    void expectDecorations() {
        for (const auto& frame : _decorations) {
            _tour.expect(!seePictures(frame).empty(), frame + " is on the glass");
        }
    }

    void enjoy() {
        _tour.step("bite");
        expectDecorations();
        _tour.expect(!see("btn_skip"), "there is nothing to skip");
        const Ptr<Sprite> juice = seePictures("glass_juice_" + _color).at(0);
        _tour.expect(juice->getColor() == _pieceTint, "the juice still has the fruit's colour");
        // The height of the juice stands for its level: it sinks as it is drunk.
        const float full = juice->getPosition().y;
        for (const Vec2 bite : {Vec2(110, 690), {250, 750}, {240, 712}}) {
            _tour.tap(_G_GetPosition(bite.x, bite.y));
        }
        expectHeard("eat");

        _tour.step("drink");
        // Bites must not lower the juice.
        _tour.expectEqual(juice->getPosition().y, full, "the level after bites");
        _tour.press(_G_GetPosition(310, 350));
        // Twenty sips at about 0.2 seconds each, and a little over. They lower the juice by 100,
        // so 5 a sip.
        _tour.wait(4.1);
        _tour.expectEqual(Audio::get().getLoopingEffects().size(), 1u, "the slurping sounds");
        _tour.release();
        _player.expectNoLoopingSound();
        // Time in which a sip after the release would show as a lower level.
        _tour.wait(0.5);
        _tour.expectEqual(full - juice->getPosition().y, 100.0f, "what twenty sips have taken");

        _tour.step("sip twice between two frames");
        // As after a slow frame: each sip's slurp stops before the next one's starts.
        _tour.jab({_G_GetPosition(300, 350), _G_GetPosition(320, 340)});
        _player.expectNoLoopingSound();
    }

    void takePhoto() {
        // Both are read before the tap, as the photo must add one file and no coins.
        const size_t photos = countPhotos();
        const int coins = saved::coins();
        _tour.step("take the photo");
        _tour.tapButton("btn_done");
        _tour.wait(0.5);
        _tour.step("the photo flies to the album");
        _tour.expectEqual(countPhotos(), photos + 1, "the number of photos");
        _tour.wait(2);
        _tour.shot("flying");
        _player.waitForMap();
        _tour.expectEqual(_player.countEvents("levelfinish"), 1, "the number of finish events");
        _tour.expectEqual(_player.countEvents("exit"), 0, "the number of exit events");
        _tour.expectEqual(saved::coins(), coins, "the coin balance");
    }

    Tour& _tour;
    LevelPlayer _player;
    Order _order;
    // Set from _order, so it must stay declared after it.
    std::string _color = _order.color;
    std::vector<std::string> _decorations;
    // Empty until the first fruit has dropped.
    std::optional<Color> _pieceTint;
};

/// Skips what can be skipped, and leaves the last scene by its photo.
void skipToPhoto(Tour& tour) {
    LevelPlayer player(tour);
    const auto usable = [](const std::string& name) {
        return see<Widget>([&](Widget& each) { return each.getName() == name && each.isUsable(); });
    };
    // Looks again after each tap, because a tap may change the scene or open a popup. 300 glances
    // at 0.1 seconds allow at least 30 seconds.
    for (int glances = 0; LevelPlayer::isInLevel(); ++glances) {
        tour.expect(glances < 300, "skipping leads to the map");
        // The order matters: answers to a popup come before the buttons of the scene, and skipping
        // comes before finishing.
        for (const char* name : {"btn_yes", "btn_close", "btn_skip", "btn_done"}) {
            Widget* button = Director::get().isInTransition() ? nullptr : usable(name);
            if (!button) continue;
            tour.tap(middleOf(button));
            break;
        }
        tour.wait(0.1);
    }
    player.waitForMap();
    tour.expectEqual(countPhotos(), 1u, "the number of photos");
}

void playFromStory(Tour& tour) {
    // One fruit and four decorations: 5 * 300 = 1500 coins, which must all be spent.
    setEncIntDefault(saved::COINS, 5 * PRICE);
    startLevel(tour, LEVEL_INDEX);
    // Interruptions are allowed only while the level is played, not in the album.
    tour.setInterruptible(true);
    playLevel6(tour);
    tour.setInterruptible(false);
    tour.expectEqual(saved::coins(), 0, "what five purchases have left");

    tour.tapButton("icon_album");
    tour.waitUntil("the album", [] { return see<AlbumScene>(); });
    tour.waitForTransition();
    tour.step("look at the album");
    tour.expectEqual(see<Text>("text_name")->getText(), "  Smoothie", "the photo's title");
    tour.expectEqual(see<Text>("text_page")->getText(), "1/1", "the page");
}

void playWithoutCoins(Tour& tour) {
    // With 299 coins each choice falls back to a free one, so the balance must not change.
    setEncIntDefault(saved::COINS, PRICE - 1);
    startLevel(tour, LEVEL_INDEX);
    playLevel6(tour);
    tour.expectEqual(saved::coins(), PRICE - 1, "the coin balance");
}

void tiltInOtherWays(Tour& tour) {
    // Each way starts the level afresh and stops once the ice is in.
    for (const Tilt tilt : {Tilt::Key, Tilt::Sensor}) {
        startLevel(tour, LEVEL_INDEX);
        JuiceMaker(tour).addIce(tilt);
    }
}

// Its skipping goes through skipToPhoto(), since the last scene is left by its photo.
const Listed listed({.name = "level6",
                     .summary = "Juice making, from its story to the photo in the album",
                     .script = playFromStory,
                     .hasPatient = true,
                     .interruptions = {{"skip", skipToPhoto}, {"exit to the map", exitToMap}}});
const Listed listedFree({.name = "level6_free",
                         .summary = "Makes a smoothie of what is free, one coin short of any price",
                         .script = playWithoutCoins,
                         .hasPatient = true});
const Listed listedTilt({.name = "level6_tilt",
                         .summary = "Tips the ice in with the arrow key, and with a sensor",
                         .script = tiltInOtherWays});

}  // namespace

// A new JuiceMaker each time, so no tint or decoration of an earlier game is compared with this
// one.
void playLevel6(Tour& tour) {
    JuiceMaker(tour).play();
}

}  // namespace playtest
