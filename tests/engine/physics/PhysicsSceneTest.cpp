/*
 * Runs one moving box, the hero, against other boxes in a physics scene and checks where it ends
 * and which contacts are reported. The constructor sets up the scene, the hero and a listener that
 * collects the names of what it met. A test can set `onContact` to change the scene from within
 * such a report.
 */
#include "engine/physics/PhysicsScene.h"

#include <gmock/gmock.h>

#include "engine/scene/Director.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using testing::ElementsAre;

namespace {

class PhysicsSceneTest : public EngineTest {
protected:
    // One bit for each category, so that masks can join them: WALL | BELL is 6.
    static constexpr uint32_t HERO = 1, WALL = 2, BELL = 4, GHOST = 8;

    PhysicsSceneTest() {
        auto* physics = PhysicsScene::create();
        physics->setGravity({0, -1000});
        Director::get().replaceScene(physics);
        step();
        hero = addBox("hero", {100, 500}, HERO);
        hero->setDynamic(true);
        // Gravity is off for the hero until a test turns it on, so it rests at its start although
        // nothing holds it up.
        hero->setGravityEnabled(false);
        hero->setCollisionMask(WALL);
        hero->setContactMask(WALL | BELL);
        listener =
            ContactListener::attach(scene(), [this](PhysicsBody& first, PhysicsBody& second) {
                // The pair may come in either order, so the other body is found by comparing with
                // the hero.
                Node* other = (&first == hero ? second : first).getNode();
                met.push_back(other->getName());
                if (onContact) onContact(other);
            });
    }

    /// A static box of 40 by 40 with its lower left corner there.
    static PhysicsBody* addBox(const char* name, Vec2 position, uint32_t category) {
        Node* node = add(Node::create());
        node->setName(name);
        node->setContentSize({40, 40});
        node->setPosition(position);
        PhysicsBody* body = PhysicsBody::attachBox(node);
        body->setDynamic(false);
        body->setCategoryMask(category);
        body->setContactMask(HERO);
        return body;
    }

    static void sweepLeft(PhysicsBody* body) {
        Node* node = body->getNode();
        // An interval of 0 runs this at every step, so the node moves 9 points a step. The
        // schedule belongs to the node it moves, so pausing the node stops the sweep.
        node->schedule("sweep", 0, [node](float) { node->setPositionX(node->getPositionX() - 9); });
    }

    Vec2 heroAt() const { return scene()->getChildByName("hero")->getPosition(); }

    PhysicsBody* hero;
    ContactListener* listener;
    std::vector<std::string> met;
    std::function<void(Node*)> onContact;
};

TEST_F(PhysicsSceneTest, ABodyFallsOnlyWhileItIsDynamicAndFeelsGravity) {
    wait(0.5);
    EXPECT_TRUE(isNear(heroAt(), {100, 500}));
    hero->setGravityEnabled(true);
    wait(0.5);
    // Half a second of fall is 1000 * 0.5 * 0.5 / 2 = 125 points, from 500 to 375.
    EXPECT_TRUE(isNear(heroAt(), {100, 375}, 5));

    hero->setDynamic(false);
    wait(0.5);
    EXPECT_TRUE(isNear(heroAt(), {100, 375}, 5));
    hero->setDynamic(true);
    hero->getNode()->setPosition(300, 600);
    hero->setVelocity({0, 280});
    wait(0.28);
    // Up 280 * 0.28 = 78.4 and down 1000 * 0.28 * 0.28 / 2 = 39.2, which leaves the body about 39
    // above 600.
    EXPECT_TRUE(isNear(heroAt(), {300, 639}, 5));
}

TEST_F(PhysicsSceneTest, MasksDecideWhatBumpsAndWhatIsReported) {
    addBox("ghost", {100, 550}, GHOST);
    addBox("bell", {100, 600}, BELL);
    addBox("wall", {100, 700}, WALL);
    hero->setVelocity({0, 400});
    // The ghost is in neither mask and the bell in the contact mask alone, so the hero passes both
    // and the bell is reported. Its top at 540 meets the wall at 700 after 160 / 400 = 0.4 s, and
    // it comes back at half its speed.
    wait(0.45);
    EXPECT_THAT(met, ElementsAre("bell", "wall"));
    EXPECT_LT(heroAt().y, 660);
    EXPECT_NEAR(hero->getVelocity().y, -200, 1);
}

TEST_F(PhysicsSceneTest, AStaticBodyThatTheGameMovesIsReportedOnceEvenAcrossAPause) {
    PhysicsBody* bell = addBox("bell", {200, 510}, BELL);
    sweepLeft(bell);
    // The bell's left edge starts 60 points from the hero's right edge at 140, so at 9 a step they
    // overlap from the seventh step on.
    step(8);
    EXPECT_THAT(met, ElementsAre("bell"));

    bell->getNode()->pause();
    hero->setDynamic(false);
    step(5);
    bell->getNode()->resume();
    hero->setDynamic(true);
    // Long enough for the bell to sweep right through the hero. The overlap that lasted through
    // the pause must not count as a new contact, and the bell, outside the collision mask, must
    // not push the hero.
    wait(0.5);
    EXPECT_THAT(met, ElementsAre("bell"));
    EXPECT_TRUE(isNear(heroAt(), {100, 500}));
}

TEST_F(PhysicsSceneTest, NodesAndBodiesMayComeAndGoInsideAContact) {
    const Weak<Node> first = addBox("first", {110, 500}, BELL)->getNode();
    onContact = [this](Node* other) {
        other->removeFromParent();
        // At the second contact the hero's body goes, so the other twin, which overlaps it just as
        // well, is not reported.
        if (met.size() > 1) return hero->remove();
        addBox("twin", {110, 510}, BELL);
        addBox("twin", {110, 490}, BELL);
    };
    step(5);
    EXPECT_THAT(met, ElementsAre("first", "twin"));
    EXPECT_EQ(first.get(), nullptr);
}

TEST_F(PhysicsSceneTest, AListenerThatRemovesItselfHearsNoMoreOfThatStep) {
    addBox("bell", {110, 510}, BELL);
    addBox("bell", {110, 490}, BELL);
    // Both bells overlap the hero from the start, so the second contact is due in the same step in
    // which the listener goes.
    onContact = [this](Node*) { listener->remove(); };
    step(5);
    EXPECT_THAT(met, ElementsAre("bell"));
}

}  // namespace
