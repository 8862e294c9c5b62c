/*
 * Opens the album without photos on top of the running scene, and checks that turning pages does
 * no harm and that going back leaves the map as the sole scene.
 */
#include "Classes/scenes/AlbumScene.h"

#include "Classes/scenes/MapScene.h"
#include "engine/scene/Director.h"
#include "tests/support/GameTest.h"

namespace {

using Album = GameTest;

TEST_F(Album, PagesThroughNothingAndLeadsToTheMapFromAnywhere) {
    AlbumScene::s_Photo.clear();
    Director::get().pushScene(AlbumScene::createScene(false));
    step();
    tap(find("btn_previous"));
    EXPECT_EQ(find<Text>("text_page")->getText(), "1/0");

    tap(find("btn_back"));
    wait(1.1);
    EXPECT_NE(find<MapScene>(), nullptr);
    EXPECT_EQ(Director::get().countScenes(), 1u);
}

}  // namespace
