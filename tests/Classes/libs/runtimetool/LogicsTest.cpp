/*
 * Checks what a tool's logic does while the tool is held over a patient's bones: report
 * rectangles, show particles, fade bones, and grow or pop bubbles. takeTool() builds a tool for
 * one logic, binds it to the patient and picks it up; rub() then moves its tip. The logics answer
 * with custom events, which the fixture collects in `events` as phase and bone name, and with
 * result nodes that a test reads from the logic.
 */
#include "Classes/libs/runtimetool/tool_effect/BubbleLogics.h"
#include "Classes/libs/runtimetool/tool_effect/RuntimeFactory.h"
#include "engine/core/Notifications.h"
#include "engine/particles/ParticleSystem.h"
#include "tests/Classes/libs/runtimetool/TrayTest.h"

namespace {

class LogicsTest : public TrayTest {
protected:
    LogicsTest() {
        for (const std::string name : {"begin", "move", "done", "click"}) {
            // The event carries an untyped pointer, so the cast holds only if the sender passes a
            // LogicData.
            CustomEvents::addObserver(scene(), "logic_" + name, [this, name](void* data) {
                events.push_back(name + " " + static_cast<LogicData*>(data)->name);
            });
        }
    }

    /// A tool in the hand, whose logic works on those bones of the patient.
    OperateLogic* takeTool(const std::string& logic, const std::string& bone) {
        WzTool* tool = build({{.logic = logic}});
        // The record needs its target and bones before setLogicData() hands it to the logic, and
        // all of that has to happen before the tool is picked up.
        tool->getToolBean()->target = patient;
        tool->getToolBean()->boneName = bone;
        tool->setLogicData(tool->getToolBean());
        pickUp();
        return tool->getLogic();
    }

    /// That many moves that start there.
    void rub(Vec2 point, int moves) {
        // Runs one time more than `moves`, since the first round only brings the tip there. The
        // tip then swings by 1 so that each round is a real move.
        for (int i = 0; i <= moves; ++i) moveTipTo(point + Vec2(i % 2, 0));
    }

    int opacityOf(const char* bone) const { return patient->getDisplay(bone)->getOpacity(); }

    Armature* patient = addPatient();
    std::vector<std::string> events;
};

TEST_F(LogicsTest, AToolIsBoundToItsRecordsBonesOrToANode) {
    using Rects = TreatmentTool::Rects;
    WzTool* tool = build();
    tool->bindArmature(patient);
    const Rects spots{{"spot_1", {100, 500, 100, 100}}, {"spot_2", {300, 500, 100, 100}}};
    EXPECT_EQ(tool->getRects(), spots);

    // A name that is already there keeps its rectangle, and removing an unknown one does nothing.
    // The two bones after that add no rectangle and leave an error each.
    tool->addRect("spot_1", {});
    tool->removeBoneRect("nothing");
    tool->addBoneRect(patient, "bare");
    tool->addBoneRect(patient, "nothing");
    EXPECT_EQ(takeErrors().size(), 2u);
    // With a count of 0 the rectangles stay as they were.
    tool->getToolBean()->boneCount = 0;
    tool->bindArmature(patient);
    EXPECT_EQ(tool->getRects(), spots);

    tool->getToolBean()->boneName = "foam";
    // With a count of 1 the bone's name is used without a number, and its rectangle replaces the
    // earlier ones.
    tool->getToolBean()->boneCount = 1;
    tool->bindArmature(patient);
    EXPECT_EQ(tool->getRects(), (Rects{{"foam", {100, 700, 100, 100}}}));  // Its scale is left out.
    tool->bindNode(tray);
    EXPECT_EQ(tool->getRects(), (Rects{{"foam", {0, 0, 640, 200}}}));
}

TEST_F(LogicsTest, BonesLogicReportsOneRectangleAMove) {
    WzTool* tool = build();
    tool->addRect("arm", {100, 500, 200, 100});
    tool->addRect("Body", {250, 500, 200, 100});
    pickUp();
    // "arm" spans 100 to 300 and "Body" 250 to 450. At 260 the tip is in both, and only the newly
    // entered "Body" is reported, with no leaving of "arm". At 510 it is still outside, so nothing
    // is heard.
    for (const float x : {100, 200, 260, 500, 510, 400}) moveTipTo({x, 550});
    release();
    EXPECT_THAT(ward->takeHeard(), ElementsAre("down", "enter arm", "in arm", "enter Body",
                                               "leave Body", "enter Body", "up"));
    wait(0.6);
    pickUp();
    // The logic remembers its rectangle between uses: the last one ended in "Body", and the next
    // starts outside it.
    EXPECT_THAT(ward->takeHeard(), ElementsAre("down", "leave Body"));

    // Removes the rectangle while it is being reported, so the move to 160 finds nothing.
    ward->react = [](const std::string&, WzTool* held) { held->removeBoneRect("arm"); };
    for (const float x : {150, 160}) moveTipTo({x, 550});
    EXPECT_THAT(ward->takeHeard(), ElementsAre("enter arm"));
}

TEST_F(LogicsTest, ParticlesShowOnlyWhileTheToolIsUsedWhateverItsLogic) {
    for (const std::string logic :
         {"BonesLogic", "OperateLogic_rect", "Logic_3", "Logic_4", "Logic_5", "Logic_6", "Logic_7",
          "Logic_8", "Logic_MakeUp", "Logic_1_ext", "Logic_5_ext"}) {
        SCOPED_TRACE(logic);
        build({{.logic = logic, .particle = "puff.plist"}});
        const Node* puff =
            ward->find([](Node& node) { return dynamic_cast<ParticleSystem*>(&node); });
        ASSERT_NE(puff, nullptr);
        EXPECT_FALSE(puff->isVisible());
        pickUp();
        moveTo({300, 400});
        EXPECT_TRUE(puff->isVisible());
        // These three leave the particles where the tool was picked up; with the others they
        // follow the finger.
        const bool stays = logic == "Logic_5" || logic == "Logic_6" || logic == "Logic_8";
        EXPECT_EQ(puff->getPosition(), (stays ? FIRST : Vec2(300, 400)) - Vec2(20, 60));
        manager().toolExitUse();
        EXPECT_FALSE(puff->isVisible());
    }
}

TEST_F(LogicsTest, Logic5RevealsABoneOnceAndLogic6HidesItOnEveryMove) {
    takeTool("Logic_6", "spot");
    // This point is on another bone and must cause no event.
    rub({150, 750}, 2);
    rub({150, 550}, 2);
    EXPECT_THAT(std::exchange(events, {}), ElementsAre("done spot_1", "done spot_1"));
    EXPECT_EQ(opacityOf("spot_1"), 0);

    // Relies on the opacity of 0 that Logic_6 left behind. The first move reveals the bone, and
    // the further ones find nothing to do.
    takeTool("Logic_5", "spot");
    rub({150, 550}, 3);
    EXPECT_THAT(events, ElementsAre("done spot_1"));
    EXPECT_EQ(opacityOf("spot_1"), 255);
}

TEST_F(LogicsTest, Logic8RubsABoneAwayInFiveSteps) {
    takeTool("Logic_8", "spot_2");
    // One move short of a step. The 42nd takes away a fifth: 255 - 51 = 204.
    rub({350, 550}, 41);
    EXPECT_EQ(opacityOf("spot_2"), 255);
    moveTipTo({340, 550});
    EXPECT_EQ(opacityOf("spot_2"), 204);
    // Enough for six more steps, but only four are left until 0, so five events are sent in all.
    rub({350, 550}, 6 * 42);
    EXPECT_EQ(opacityOf("spot_2"), 0);
    EXPECT_EQ(events.size(), 5u);
}

TEST_F(LogicsTest, BubblesGrowOnlyOnTheBonesOpaquePixels) {
    const struct {
        const char *logic, *bone;
        Vec2 opaque;
        size_t bubbles;
    } cases[] = {{"Logic_3", "spot_1", {120, 580}, 80},
                 {"Logic_5_ext", "spot_1", {120, 580}, 160},
                 {"Logic_1_ext", "foam", {180, 780}, 151}};
    for (const auto& [name, bone, opaque, bubbles] : cases) {
        SCOPED_TRACE(name);
        OperateLogic* logic = takeTool(name, bone);
        // Both rubs start 50 away from the opaque spot, over pixels where nothing may grow.
        rub(opaque + Vec2(50, 0), 2);
        rub(opaque + Vec2(0, -50), 2);
        EXPECT_THAT(logic->getResults(), IsEmpty());
        // The same 160 moves give one bubble for every two moves with Logic_3 and one for each
        // move with Logic_5_ext.
        rub(opaque, 160);
        EXPECT_EQ(logic->getResults().size(), bubbles);
        release();
        EXPECT_THAT(std::exchange(events, {}), ElementsAre(format("done %s", bone)));

        const Weak<Node> bubble = logic->getResults().front().get();
        EXPECT_EQ(bubble->getPosition(), opaque);
        logic->clearResults();
        // The bubbles don't vanish at once, so the pointer is checked after a short wait.
        wait(0.4);
        EXPECT_EQ(bubble.get(), nullptr);
    }

    takeTool("Logic_3", "nothing");
    EXPECT_THAT(takeErrors(), ElementsAre("操作逻辑的中的骨骼名称有误"));
}

TEST_F(LogicsTest, Logic4PopsTenBubblesAtATimeWhileItIsHeld) {
    auto* logic = dynamic_cast<Logic_4*>(takeTool("Logic_4", ""));
    std::vector<Ptr<Node>> bubbles;
    // The first bubble is out of reach, the other 30 lie close to the tip.
    for (int i = 0; i < 31; ++i) {
        bubbles.emplace_back(add(Sprite::create("dot.png")));
        bubbles.back()->setPosition(i == 0 ? Vec2(500, 300) : Vec2(295, 595));
    }
    const Weak<Node> missed = bubbles[0].get(), popped = bubbles[1].get();
    logic->addNode(bubbles);
    moveTipTo({300, 600});
    wait(0.35);
    // One batch of ten is gone: 31 - 10 = 21.
    EXPECT_EQ(logic->getResults().size(), 21u);

    manager().toolExitUse();
    // Another 20 are in reach, but no more may pop once the use has ended.
    wait(1);
    EXPECT_EQ(logic->getResults().size(), 21u);
    EXPECT_EQ(popped.get(), nullptr);
    EXPECT_EQ(logic->getResults().front().get(), missed.get());
}

TEST_F(LogicsTest, Logic7SendsAnEventForEachPhase) {
    takeTool("Logic_7", "lip");
    release();
    // Lets the tool return to its tray, as it takes no touch before that.
    wait(0.6);
    tap(FIRST);
    // The tap adds only its click; it starts no second round of the other phases.
    EXPECT_THAT(events, ElementsAre("begin lip", "move lip", "done lip", "click lip"));
}

}  // namespace
