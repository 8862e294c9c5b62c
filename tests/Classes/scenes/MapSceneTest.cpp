/*
 * Checks the town map twice over: its data files by themselves, and the scene built from them. The
 * data tests hold the way points against the painted road and the prices against the rewards. The
 * scene tests set the saved balance, photos or asset files first, because the map is opened on top
 * of them, then let it settle and look at its buttons, texts and tags.
 */
#include "Classes/scenes/MapScene.h"

#include <filesystem>

#include "Classes/SavedData.h"
#include "Classes/platform_bridges/QuorCSVParse.h"
#include "engine/skeleton/ArmatureStore.h"
#include "engine/storage/Files.h"
#include "tests/support/GameTest.h"

namespace {

class TownMap : public GameTest {
protected:
    static void open(MapScene* map) {
        // The map has to be in the scene before the wait, which gives its entrance time to finish
        // before anything is tapped.
        add(map);
        wait(7);
    }
    static int tagOf(const char* button) { return find(button)->getTag(); }
};

TEST_F(TownMap, KeepsItsWayPointsOnThePaintedRoad) {
    TileMap* map = add(TileMap::create("MapScene/map.tmx"));
    for (const char* half : {"MapScene/map_2.png", "MapScene/map_1.png"}) {
        Sprite* picture = Sprite::create(half);
        picture->setAnchorPoint(anchor::BOTTOM_LEFT);
        // The count is taken before the picture is added: the first half lands at 0 and the second
        // at one picture's height, right above it.
        picture->setPositionY(map->getChildCount() * picture->getContentSize().height);
        map->addChild(picture);
    }
    for (const Value point : map->getObjectGroup("way_points")->objects) {
        // Brings the way point to the middle of the 640×960 screen: a point at (500, 1200) puts
        // the map at (-180, -720).
        map->setPosition(320 - point["x"].asFloat(), 480 - point["y"].asFloat());
        capture();
        // Tarmac and its white lines, but neither grass nor sand nor kerb.
        for (const int aside : {-22, 22}) {
            for (const Color seen : {at(320 + aside, 480), at(320, 480 + aside)}) {
                // Grey and white have at least as much blue as green, which grass and sand lack;
                // the red limit rules out dark colours.
                EXPECT_TRUE(seen.b >= seen.g && seen.r > 150) << point["name"].asString();
            }
        }
    }
}

TEST_F(TownMap, AsksNoMoreCoinsForALevelThanTheOneBeforePays) {
    const Ptr<QuorCSVParse> prices = QuorCSVParse::create("MapScene/Level_Unlock.csv");
    const Ptr<QuorCSVParse> rewards = QuorCSVParse::create("Levels/Level_info.csv");
    for (int level = 1; level <= 5; ++level) {
        int pay = 0;
        for (unsigned row = 1; row < rewards->getRows(); ++row) {
            // The underscore keeps level1_ from matching a row of level10_.
            if (!std::string(rewards->getData(row, 0)).starts_with(format("level%d_", level)))
                continue;
            // Sums the first half of the columns after the name: with seven columns, 1 to 3. An
            // empty cell adds 0.
            for (int tool = 1; tool <= rewards->getCols() / 2; ++tool) {
                pay += std::atoi(rewards->getData(row, tool));
            }
        }
        // The header is row 0, so the row number is the level's number.
        EXPECT_LE(std::atoi(prices->getDatas(level + 1, "coins")), pay) << "level " << level + 1;
    }
}

TEST_F(TownMap, OpensAPaidLevelAtOnceWithoutItsBanner) {
    saved::addGems(5);
    saved::addCoins(100);
    open(MapScene::create(ADS_TYPE::INTERSTITIAL));
    // Taken away once the map is open, so that only the unlocking misses it. That costs the one
    // error line expected below, but not the level.
    ArmatureStore::remove("MapScene/Animation_levelup/Animation_levelup.ExportJson");
    tap(find("box_abs"));
    EXPECT_EQ(tagOf("level_2"), 1);
    // The button has moved on to the level after the one just bought.
    EXPECT_EQ(tagOf("btn_unlock"), 2);
    EXPECT_EQ(takeErrors().size(), 1u);
}

TEST_F(TownMap, OffersNoLevelWithoutItsPrices) {
    namespace fs = std::filesystem;
    // Resolved before writeAsset() gives the test an asset folder of its own; afterwards the same
    // call would name that folder.
    const fs::path baked = fs::canonical(Files::getAssetRoot());
    writeAsset("placeholder", "");
    for (const auto& file : fs::recursive_directory_iterator(baked)) {
        const fs::path twin = Files::fullPath(file.path().lexically_relative(baked));
        // The iterator visits a folder before its contents, so each link finds its parent folder
        // already made.
        if (file.is_directory()) fs::create_directory(twin);
        else if (twin.filename() != "Level_Unlock.csv") fs::create_symlink(file, twin);
    }

    open(MapScene::create(ADS_TYPE::INTERSTITIAL));
    EXPECT_FALSE(find("btn_unlock"));
    EXPECT_EQ(tagOf("level_1"), 0);
    EXPECT_FALSE(takeErrors().empty());
}

TEST_F(TownMap, WobblesTheAlbumAfterTheJuiceBarAlone) {
    Files::writeAtomically(Files::getWritablePath() + "1500000000_Smoothie.jpg", "photo");
    for (const bool fromJuiceBar : {false, true}) {
        // The first map must be gone, or find() could answer with its album button on the second
        // round.
        scene()->removeAllChildren();
        step();
        open((fromJuiceBar ? MapScene::backFromLevel6 : MapScene::create)(ADS_TYPE::INTERSTITIAL));
        EXPECT_TRUE(find("icon_album")->isShown());
        EXPECT_EQ(find<Text>("text_number")->getText(), "1");
        EXPECT_EQ(find("icon_album")->countRunningActions() > 0, fromJuiceBar);
    }
}

TEST_F(TownMap, ShowsTheNewBalanceWhenAGemHasLanded) {
    open(MapScene::create(ADS_TYPE::INTERSTITIAL));
    auto* map = find<MapScene>();
    // Counted before the gem flies, to show at the end that nothing of the animation stays behind.
    const size_t children = map->getChildCount();
    saved::addGems(3);
    map->playGotGemAniamtion();
    wait(0.3);
    // The gems are already saved, yet the text keeps the old number until the flight ends, between
    // 0.3 and 0.5 seconds.
    EXPECT_EQ(map->findUIChildByName<Text>("text_gem")->getText(), "0");
    wait(0.2);
    EXPECT_EQ(map->findUIChildByName<Text>("text_gem")->getText(), "3");
    EXPECT_EQ(map->getChildCount(), children);
}

}  // namespace
