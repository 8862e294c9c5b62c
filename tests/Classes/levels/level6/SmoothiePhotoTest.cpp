/*
 * Plays the smoothie level's closing scene as a player would and then reads the saved photo back
 * from disk. serve() decorates in Level6_2 and skips on to Level6_3, where drinkFor() lowers the
 * juice and takePhoto() fixes the calendar before ending the scene. Colours sampled on screen
 * beforehand, and a separate rendering of the background, are what the photo's pixels are compared
 * with. The remaining tests make the saving fail and drink the glass empty.
 */
#include <algorithm>
#include <filesystem>

#include "Classes/AdapterScreen.h"
#include "Classes/levels/level6/Level6.h"
#include "Classes/levels/level6/Level6_2.h"
#include "Classes/levels/level6/Level6_3.h"
#include "Classes/libs/qob_extends/WzUtility.h"
#include "Classes/scenes/AlbumScene.h"
#include "Classes/scenes/MapScene.h"
#include "engine/audio/Audio.h"
#include "engine/core/Clock.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Director.h"
#include "engine/storage/Files.h"
#include "tests/support/GameTest.h"

namespace {

constexpr int64_t NOW = 1'500'000'000;
constexpr char PHOTO[] = "1500000000_Smoothie.jpg";
// JPEG changes colours slightly, so pixels read from the photo are compared with this tolerance.
constexpr int JPEG_LOSS = 14;
constexpr Color RED_JUICE{255, 102, 133}, YELLOW_JUICE{255, 210, 62};

// Places in the design area
constexpr Vec2 FROSTING{250, 690}, ORNAMENT{124, 659}, STICKER{304, 545};
// Two heights inside the glass: six seconds of drinking bring the juice below the upper one but
// not below the lower one.
constexpr Vec2 HIGH_IN_GLASS{228, 518}, LOW_IN_GLASS{330, 225};

class SmoothiePhotoTest : public GameTest {
protected:
    // The colour is static and outlives the test, so it is put back for whatever runs next.
    ~SmoothiePhotoTest() override { Level6::_fruit_color = smoothie::RED; }

    static Vec2 inWorld(Vec2 place) { return _G_GetPosition(place.x, place.y); }

    // Having the screen is not enough: its UI must be loaded and the transition over before
    // buttons can be found and tapped. The failure returns from this helper alone, so the calling
    // test still runs on.
    template <class Screen>
    static void waitFor() {
        for (int seconds = 0; seconds < 20; ++seconds) {
            auto* screen = find<Screen>();
            if (screen && screen->getUIRoot() && !Director::get().isInTransition()) return;
            wait(1);
        }
        FAIL() << "the screen never came";
    }

    /// Decorates with the free item of these categories, and skips on to the last scene.
    void serve(smoothie::Color color, const std::vector<std::string>& categories) {
        // The colour must be set before the scene is created. Without categories the drink is
        // served undecorated.
        Level6::_fruit_color = color;
        Director::get().replaceScene(Level6_2::createScene(0));
        waitFor<Level6_2>();
        for (const auto& category : categories) {
            tap(find(category));
            tap(find("items_1"));
        }
        tap(find("btn_skip"));
        wait(1);
        tap(find("btn_yes"));
        waitFor<Level6_3>();
    }

    void drinkFor(double seconds) {
        press(inWorld(LOW_IN_GLASS));
        wait(seconds);
        release();
    }

    void takePhoto() {
        // The calendar must stand at NOW before the tap, because the photo's name begins with that
        // time; PHOTO would not match otherwise.
        Clock::setCalendar(NOW);
        tap(find("btn_done"));
    }

    static std::string pathOfPhoto() { return Files::getWritablePath() + PHOTO; }
    static std::vector<std::string> listFiles(const char* extension) {
        std::vector<std::string> names;
        namespaceWz::WzUtility::getFiles(Files::getWritablePath(), extension, names);
        return names;
    }
    static Color pixelOf(const Image& photo, Vec2 world) {
        // World y counts up from the bottom, image rows count down from the top: in a photo 1137
        // high, y = 0 is row 1136.
        return photo.getPixel(static_cast<int>(world.x),
                              photo.getHeight() - 1 - static_cast<int>(world.y));
    }
    Color onScreen(Vec2 place) { return at(inWorld(place).x, inWorld(place).y); }
};

TEST_F(SmoothiePhotoTest, ShowsTheDrinkAsItWasLeftWithoutTheHudAndIsInTheAlbum) {
    fitScreen(PHONE);
    serve(smoothie::YELLOW, {"frosting", "ornament", "sticker"});
    capture();
    // Sampled before the taps, while the decorations are still whole.
    const Color frosting = onScreen(FROSTING), ornament = onScreen(ORNAMENT);
    const Color sticker = onScreen(STICKER);
    ASSERT_TRUE(isNear(onScreen(HIGH_IN_GLASS), YELLOW_JUICE));
    tap(inWorld(FROSTING));
    tap(inWorld(STICKER));
    drinkFor(6);

    // The buttons' places are noted before the photo, while their nodes can still be found.
    std::vector<Vec2> underHud;
    for (const char* name : {"btn_map", "coin_add", "btn_done"}) {
        underHud.push_back(find(name)->getWorldBox().center());
    }
    auto* level = find<Level6_3>();
    // The background layer drawn by itself shows what should appear behind the buttons and through
    // the bite.
    RenderTexture backdrop(Director::get().getWinSize());
    backdrop.draw(level->getBgLayer());
    const Image terrace = backdrop.readImage().value();
    takePhoto();

    ASSERT_EQ(listFiles(".jpg"), std::vector<std::string>{PHOTO});
    EXPECT_TRUE(Files::read(pathOfPhoto())->starts_with("\xFF\xD8\xFF"));
    const Image photo = Image::load(pathOfPhoto()).value();
    EXPECT_EQ(photo.getWidth(), 640);
    EXPECT_EQ(photo.getHeight(), 1137);

    const auto shows = [&](Vec2 place, Color color) {
        return isNear(pixelOf(photo, inWorld(place)), color, JPEG_LOSS);
    };
    EXPECT_TRUE(shows(LOW_IN_GLASS, YELLOW_JUICE));
    // The yellow juice has a blue of only 62, so a value above 230 means that it no longer reaches
    // this point.
    EXPECT_GT(pixelOf(photo, inWorld(HIGH_IN_GLASS)).b, 230) << "the level has sunk";
    EXPECT_TRUE(shows(ORNAMENT, ornament));
    EXPECT_TRUE(shows(STICKER, sticker)) << "a sticker can't be bitten";
    EXPECT_FALSE(shows(FROSTING, frosting));
    EXPECT_TRUE(shows(FROSTING, pixelOf(terrace, inWorld(FROSTING)))) << "the bite is a hole";
    for (const Vec2 point : underHud) {
        EXPECT_TRUE(isNear(pixelOf(photo, point), pixelOf(terrace, point), JPEG_LOSS));
    }

    waitFor<MapScene>();
    wait(5);
    tap(find("icon_album"));
    waitFor<AlbumScene>();
    EXPECT_EQ(find<ImageView>("pic")->getPictureName(), pathOfPhoto());
    EXPECT_EQ(find<Text>("text_day")->getText(), "  " + namespaceWz::WzUtility::getYMD(NOW));
}

TEST_F(SmoothiePhotoTest, AFailedSaveIsAnErrorLeavesNoFileAndStillEndsTheLevel) {
    serve(smoothie::RED, {});
    // The directory occupies the photo's name, so the save fails at its destination; the test then
    // also looks for a leftover .tmp file.
    std::filesystem::create_directory(pathOfPhoto());  // No file can take its name.
    takePhoto();

    const auto errors = takeErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("cannot be saved"), std::string::npos);
    EXPECT_FALSE(find<ImageView>("pic")->getPicture());
    EXPECT_TRUE(listFiles(".tmp").empty());
    waitFor<MapScene>();
    EXPECT_TRUE(AlbumScene::s_Photo.empty());
}

TEST_F(SmoothiePhotoTest, AnEmptyGlassEndsTheSlurpingAndGivesNoMore) {
    serve(smoothie::RED, {});
    capture();
    ASSERT_TRUE(isNear(onScreen(LOW_IN_GLASS), RED_JUICE));
    drinkFor(10);
    press(inWorld(LOW_IN_GLASS));
    // The second press carries on where the first stopped: after 10 + 7 = 17 seconds the slurping
    // still loops, and by 17.5 it has ended although the finger is still down.
    wait(7);
    EXPECT_EQ(Audio::get().getLoopingEffects().size(), 1u);
    wait(0.5);
    EXPECT_TRUE(Audio::get().getLoopingEffects().empty());
    release();

    drinkFor(1);
    // Three presses but two sounds: the last one finds the glass empty.
    EXPECT_EQ(std::ranges::count(sounds, "Sounds/Level6/drink.mp3"), 2);
    capture();
    EXPECT_GT(onScreen(LOW_IN_GLASS).g, 230);
}

}  // namespace
