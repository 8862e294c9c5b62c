/*
 * Adds the game's own singletons to the engine fixture: the screen is fitted to the design size at
 * the start, and each run ends with the singletons destroyed and the settings read again. A
 * restart within a test is that same ending followed by a new empty scene.
 */
#include "tests/support/GameTest.h"

#include "Classes/AdapterScreen.h"
#include "Classes/AudioHelper.h"
#include "Classes/libs/qob_extends/BackStack.h"
#include "Classes/libs/qob_extends/WzUserDefault.h"
#include "engine/input/Input.h"
#include "engine/scene/Director.h"
#include "engine/skeleton/ArmatureStore.h"
#include "engine/storage/Settings.h"

namespace {

void endRun() {
    Director::get().shutDown();
    AudioHelper::destroy();
    namespaceWz::WzUserDefault::destroy();
    namespaceWz::BackStack::destroy();
    ArmatureStore::clear();
    Settings::get().reload();
}

void runEmptyScene() {
    Director::get().runScene(Scene::create());
    Director::get().step();
}

}  // namespace

GameTest::GameTest() {
    fitScreen(DESIGN_SIZE);
}

// This runs before the base destructor, so error lines logged while the game closes still fail the
// test.
GameTest::~GameTest() {
    endRun();
}

void GameTest::fitScreen(Size frame) {
    useView(frame, frame);
    AdapterScreen::getInstance()->setUpScreenAdapter(DESIGN_SIZE.width, DESIGN_SIZE.height);
    runEmptyScene();
}

void GameTest::restart() {
    endRun();
    runEmptyScene();
}

void GameTest::tap(const Node* node) {
    ASSERT_NE(node, nullptr) << "there is nothing to tap";
    tap(node->getWorldBox().center());
}

void GameTest::pressBackKey() {
    Input::keyDown(Key::Back);
    step();
    Input::keyUp(Key::Back);
    step();
}
