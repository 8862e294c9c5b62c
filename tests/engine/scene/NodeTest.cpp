/*
 * Checks nodes on their own, without drawing: their transforms, the order of children, and what
 * becomes of their actions, timers and listeners when the tree changes. Most of the tests put
 * nodes into the running scene and move time on by steps. The later ones change the tree at
 * awkward moments, such as from a node's own callback or while its parent is entering.
 */
#include "engine/actions/Actions.h"
#include "tests/support/EngineTest.h"

using namespace engine;

using NodeTest = EngineTest;

TEST_F(NodeTest, TurnsScalesAndSkewsAroundItsAnchor) {
    struct Case {
        const char* name;
        std::function<void(Node&)> change;
        Vec2 topRight;
    };
    // Each case gives the top right corner in the parent's space, 20 right of and 10 above the
    // centre at (100, 200) if nothing is changed. Turned clockwise, (20, 10) becomes (10, -20),
    // hence (110, 180). A skew of 45 degrees moves x by the height of 10. As a layer the node has
    // its bottom left corner at the position.
    const Case cases[] = {
        {"plain", [](Node&) {}, {120, 210}},
        {"clockwise", [](Node& node) { node.setRotation(90); }, {110, 180}},
        {"scaled", [](Node& node) { node.setScale(2, -1); }, {140, 190}},
        {"skewed",
         [](Node& node) {
             node.setSkew({45, 0});
         },
         {130, 210}},
        {"as a layer", [](Node& node) { node.setIgnoreAnchorForPosition(true); }, {140, 220}},
    };
    Node* parent = add(Node::create());
    parent->setPosition(1000, 0);
    parent->setScale(2);
    for (const Case& each : cases) {
        Node* node = Node::create();
        parent->addChild(node);
        node->setContentSize({40, 20});
        node->setAnchorPoint(anchor::CENTER);
        node->setPosition(100, 200);
        each.change(*node);

        // The parent doubles and shifts: (120, 210) becomes (1240, 420) in the world.
        const Vec2 world = Vec2(1000, 0) + each.topRight * 2;
        EXPECT_TRUE(isNear(node->convertToWorldSpace({40, 20}), world)) << each.name;
        EXPECT_TRUE(isNear(node->convertToNodeSpace(world), {40, 20})) << each.name;
    }
}

TEST_F(NodeTest, ANodeScaledToNothingCannotBeHit) {
    Node* node = add(Node::create());
    node->setContentSize({10, 10});
    EXPECT_TRUE(node->containsWorldPoint({0, 0}));
    // A scale of 0 has no inverse, so no world point can be brought into the node's space.
    node->setScale(0);
    EXPECT_FALSE(node->containsWorldPoint({0, 0}));
}

TEST_F(NodeTest, ChildrenStandByZOrderAndThenByArrival) {
    // The first pair is spelled out because a list of bare braces gives the loop no type to
    // deduce.
    for (const auto& [name, z] : {std::pair{"a", 1}, {"b", -1}, {"c", 1}, {"d", 0}}) {
        add(Node::create(), z)->setName(name);
    }
    // The node called d leaves its place between b and a and goes behind a and c, which have the
    // same order and came earlier.
    scene()->getChildByName("d")->setLocalZOrder(1);
    std::string order;
    for (const Node* child : scene()->getChildren()) order += child->getName();
    EXPECT_EQ(order, "bacd");
}

TEST_F(NodeTest, ANodeRemovedInItsOwnCallbackLivesUntilTheStepEndsAndDoesNoMore) {
    const Weak<Node> node = add(Node::create());
    std::string story;
    // This call, the one after it and both timers are due at the same time. The removal must
    // silence the others, while the node itself has to outlast the callback that is still running
    // in it.
    node->runAction(act::sequence(act::delay(0.1f), act::call([&] {
                                      node->removeFromParent();
                                      story += node ? "alive" : "dead";
                                  }),
                                  act::call([&] { story += " sequel"; })));
    node->runAfter(0.1f, [&] { story += " action"; });
    node->schedule("timer", 0.1f, [&](float) { story += " timer"; });
    wait(0.1);
    EXPECT_EQ(story, "alive");
    EXPECT_FALSE(node);
}

TEST_F(NodeTest, ANodeMovedWithoutCleanUpKeepsItsWork) {
    Node* node = add(Node::create());
    int touches = 0;
    node->addTouchListener({.began = [&](const Touch&) { return ++touches; }});
    node->runAction(act::moveBy(1, {60, 0}));
    wait(0.5);

    node->removeFromParent(false);
    add(Node::create())->addChild(node);
    wait(0.5);
    tap({});
    // Half of the move ran under the old parent and half under the new. Had the action been
    // dropped, x would have stayed near 30.
    EXPECT_EQ(node->getPosition(), Vec2(60, 0));
    EXPECT_EQ(touches, 1);
}

TEST_F(NodeTest, TheTreeMayChangeWhileItEnters) {
    struct Meddler : Node {
        void onEnter() override {
            Node::onEnter();
            // The parent is still going through its children here. The removed sibling must not be
            // entered any more, and the added one must not be left out.
            getParent()->removeChildByName("victim");
            getParent()->addChild(Node::create(), 0, 7);
        }
    };
    Node* parent = Node::create();
    parent->addChild(makeRef<Meddler>());
    // Held here because the removal lets go of the parent's hold, and the node is looked at
    // afterwards.
    const Ptr<Node> victim = Node::create();
    victim->setName("victim");
    parent->addChild(victim);

    add(parent);
    EXPECT_FALSE(victim->isRunning());
    EXPECT_TRUE(parent->getChildByTag(7)->isRunning());
    EXPECT_EQ(parent->getChildCount(), 2u);
}
