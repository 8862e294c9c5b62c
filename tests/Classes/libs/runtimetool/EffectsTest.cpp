/*
 * Runs tools through their default, before, using, after and click effects, which a
 * comma-separated string names in that order. lookOf() turns a tool's visible images into text, so
 * the state before and after a use can be compared as a whole. The other tests check how long
 * effects keep a tool busy, where they place its images, their shadows and sounds, and the factory
 * that makes them by name.
 */
#include <set>
#include <sstream>

#include "Classes/libs/runtimetool/tool_effect/Effect.h"
#include "Classes/libs/runtimetool/tool_effect/OperateLogic.h"
#include "Classes/libs/runtimetool/tool_effect/RuntimeFactory.h"
#include "tests/Classes/libs/runtimetool/TrayTest.h"

namespace {

class EffectsTest : public TrayTest {
protected:
    /// Where each visible image is, how it is turned and how opaque. A blink does not count.
    static std::string lookOf(const Tool* tool) {
        std::string look;
        for (const Node* image : tool->getChildren()) {
            // Hidden images are left out, so an effect may leave them anywhere.
            if (!image->isVisible()) continue;
            // Adding 0.0f turns a negative zero into a plain one, which would otherwise print as
            // "-0". An image with a running action counts as fully opaque, since a blink changes
            // its opacity all the time.
            look +=
                format("[z %d at %.0f,%.0f turned %.0f opacity %d]", image->getLocalZOrder(),
                       image->getPositionX(), image->getPositionY(), image->getRotation() + 0.0f,
                       image->countRunningActions() > 0 ? 255 : image->getOpacity());
        }
        return look;
    }
};

TEST_F(EffectsTest, EveryEffectLeavesItsToolAsItWasAndReadyAgain) {
    // The angle is the turn of the image in use once the tool has been held for a while.
    const struct {
        const char* effects;
        float heldDegrees;
    } sets[] = {
        {"Default_1,Before_3,Using_1,After_6,Click_2", 0},
        {"Default_1,BeforeEffect_None,Using_6,After_6,Click_1", -45},
        {"Default_1,Before_1,Using_1,After_1,After_1", 0},
        {"Default_1,Before_2,Using_1,After_4,After_4", 0},
        {"Default_1,BeforeEffect_3,Using_1,After_2,After_1", 0},
        {"Default_1,none,Using_3,After_4,Click_3", 0},
        {"Default_2,Before_3,Using_2,After_3,Click_4", 0},
        {"Default_3,Before_3,Using_5,After_5,Click_1", -45},
        {"Default_4,Before_3,Using_4,After_5,Click_3", -90},
        {"DefaultShadow_1,none,UsingShadow_4,AfterShadow_1,ClickShadow_1", 0},
        {"DefaultShadow_1,none,UsingShadow_7,AfterShadow_1,ClickShadow_3", -45},
        {"DefaultShadow_4,none,UsingShadow_8,AfterShadow_1,ClickShadow_2", 45},
        {"DefaultShadow_4,none,UsingShadow_9,AfterShadow_1,none", -120},
        {"DefaultShadow_1,none,UsingShadow_10,AfterShadow_2,none", 0},
        {"DefaultShadow_3,none,UsingShadow_3,AfterShadow_4,ClickShadow_2", -45},
        {"DefaultShadow_3,none,UsingShadow_5,AfterShadow_4,none", 0},
        {"DefaultShadow_6,none,UsingShadow_6,AfterShadow_4,ClickShadow_2", 45},
        {"DefaultShadow_7,none,UsingShadow_11,AfterShadow_4,ClickShadow_2", -90},
        {"DefaultShadow_20,none,UsingShadow_20,AfterShadow_20,Click_2", 0},
        {"DefaultNext,BeforeNext,none,AfterNext,AfterNext", 0},
    };
    std::set<std::string> tried;

    for (const auto& [effects, heldDegrees] : sets) {
        SCOPED_TRACE(effects);
        std::istringstream names(effects);
        for (std::string name; std::getline(names, name, ',');) tried.insert(name);
        WzTool* tool = build({{effects}});
        const std::string atRest = lookOf(tool);

        // All four endings use the same tool in turn, so anything that one of them leaves behind
        // also spoils the next.
        for (const std::string ending : {"lifted", "ended by the scene", "stopped", "tapped"}) {
            SCOPED_TRACE(ending);
            press(FIRST);
            ASSERT_EQ(manager().getTouchedTool(), tool);
            // A tap must not move, or it would count as a use and the click effect wouldn't run.
            if (ending != "tapped") {
                slideTo({300, 400});
                // Gives the effects time to finish turning the image before its angle is compared.
                wait(0.4);
                EXPECT_NE(lookOf(tool), atRest);
                EXPECT_EQ(tool->getUseImg()->getRotation(), heldDegrees);
                EXPECT_TRUE(isNear(tool->convertToWorldSpace(tool->getUseImg()->getPosition()),
                                   {300, 400}));
            }
            // Here the use ends while the finger is still down, and the release comes afterwards.
            if (ending == "ended by the scene") manager().toolExitUse();
            release();
            manager().exitActive();
            // Stopping has to restore the tool at once, so there is no wait. The other endings get
            // a second, more than the longest flight of 0.8.
            if (ending == "stopped") tool->stopToolAction();
            else wait(1);
            EXPECT_EQ(lookOf(tool), atRest);
            EXPECT_TRUE(tool->takesTouches());
        }
    }
    // "none" stands for an empty slot and isn't an effect. The count guards the table: dropping
    // the only row with some effect makes it fail.
    tried.erase("none");
    EXPECT_EQ(tried.size(), 51u);
}

TEST_F(EffectsTest, AFlightOrAHopKeepsTheToolBusyUntilItsEnd) {
    const struct {
        const char* name;
        double seconds;
    } cases[] = {{"After_1", 0.8},        {"After_2", 0.5},       {"After_3", 0},
                 {"After_4", 0},          {"After_5", 0.5},       {"After_6", 0.5},
                 {"AfterShadow_1", 0.3},  {"AfterShadow_2", 0},   {"AfterShadow_4", 0.5},
                 {"AfterShadow_20", 0.5}, {"Click_1", 0.5},       {"Click_2", 0.5},
                 {"Click_4", 0},          {"ClickShadow_1", 0.5}, {"ClickShadow_2", 0.5},
                 {"ClickShadow_3", 0.5}};
    for (const auto& [name, seconds] : cases) {
        // The effect under test stands in the click slot, even if it is an after effect, so a tap
        // is enough to start it.
        const WzTool* tool = build({{format("Default_4,none,none,none,%s", name)}});
        tap(FIRST);
        int steps = 0;
        // A step is a sixtieth of a second, so After_1 should take about 48. The limit of 60 ends
        // the loop for a tool that never becomes ready, and 60 is too far from every expected
        // value to pass.
        for (; !tool->takesTouches() && steps < 60; ++steps) step();
        EXPECT_NEAR(steps, seconds * 60, 2) << name;
    }
}

TEST_F(EffectsTest, DefaultEffectsPlaceTheImages) {
    const struct {
        const char* name;
        Vec2 select, use;
    } cases[] = {{"Default_2", {40, 50}, {80, 60}},
                 {"Default_3", {40, 50}, {105, 60}},
                 {"DefaultShadow_6", {40, 40}, {40, 40}},
                 {"DefaultShadow_7", {40, 50}, {40, 60}}};
    for (const auto& [name, select, use] : cases) {
        // Only the default effect is set, so nothing else can shift the images.
        const Tool::Origins home = build({{format("%s,none,none,none,none", name)}})->getOrigins();
        EXPECT_EQ(home.selectOrigin, select) << name;
        EXPECT_EQ(home.useOrigin, use) << name;
    }
}

TEST_F(EffectsTest, AShadowLeavesWithItsToolWhichLandsSilentlyWhenHidden) {
    WzTool* tool = build({{"DefaultShadow_20,none,UsingShadow_20,AfterShadow_20,none"}});
    const Node* shadow = tool->getChildByTag(Tool::SHADOW_TAG);
    EXPECT_EQ(shadow->getPosition(), Vec2(30, -10));

    drag(FIRST, {300, 400});
    // The tool is still on its way back here, and its shadow stays hidden until it lands.
    EXPECT_FALSE(shadow->isVisible());
    // Hidden in mid-flight: the landing must still bring the shadow back, but without its sound.
    tool->setVisible(false);
    wait(0.6);
    EXPECT_TRUE(shadow->isVisible());
    EXPECT_THAT(sounds, IsEmpty());
}

TEST_F(EffectsTest, ALandingClinksOnlyWhileTheGamesEffectsAreOn) {
    const std::string clink = "Sounds/Level1/large_metal_clippers.mp3";
    AudioHelper& audio = *AudioHelper::getInstance();
    for (const float volume : {0.f, 1.f}) {
        audio.changeSoundVolume(volume);
        build({{"Default_1,none,none,After_2,none"}});
        // Drops whatever was played before the drag, so that only the landing counts.
        sounds.clear();
        drag(FIRST, {300, 400});
        // The flight of After_2 takes 0.5 seconds, so the tool has landed by then.
        wait(0.6);
        EXPECT_EQ(sounds, volume > 0 ? std::vector{clink} : std::vector<std::string>{}) << volume;
    }
}

TEST_F(EffectsTest, TheFactoryMakesANewObjectEachTimeAndKeepsTheFirstCreator) {
    RuntimeFactory& factory = *RuntimeFactory::getInstance();
    // The name is already taken. If this creator replaced the first, the object below would be an
    // OperateLogic and the cast to Effect would give null.
    factory.registRuntime("After_1", makeRef<OperateLogic>);
    EXPECT_NE(dynamic_cast<Effect*>(factory.getRuntimeByName("After_1")), nullptr);
    EXPECT_NE(factory.getRuntimeByName("Logic_7"), factory.getRuntimeByName("Logic_7"));
    EXPECT_EQ(factory.getRuntimeByName("none"), nullptr);
}

}  // namespace
