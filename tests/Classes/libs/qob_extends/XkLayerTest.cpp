/*
 * Presses the back key and checks which layers are asked, and in what order. layer() makes a layer
 * whose callback appends its letter to `asked`; askedByAPress() returns the letters of one press
 * and empties the string. One press walks through the layers twice.
 */
#include "Classes/libs/qob_extends/XkLayer.h"

#include "engine/input/Input.h"
#include "tests/support/GameTest.h"

namespace {

class BackKey : public GameTest {
protected:
    /// A layer that notes its letter when it is asked.
    XkLayer* layer(char letter, bool consumes = false) {
        auto* layer = createRef<XkLayer>();
        layer->setBackFunc([this, letter, consumes] {
            asked += letter;
            return consumes;
        });
        return layer;
    }
    std::string askedByAPress() {
        pressBackKey();
        return std::exchange(asked, "");
    }

    std::string asked;
};

TEST_F(BackKey, APressAsksTwiceNewestFirstUntilALayerConsumesIt) {
    add(layer('a'));
    add(layer('b', true));
    add(createRef<XkLayer>());
    auto* outer = layer('d');
    outer->addToContentLayer(layer('c'));
    add(outer);
    // Each walk asks d, then c inside it, passes the layer without a callback and ends at b, which
    // consumes the press. So a is never reached.
    EXPECT_EQ(askedByAPress(), "dcbdcb");

    Input::keyDown(Key::Menu);
    Input::keyUp(Key::Menu);
    step();
    EXPECT_EQ(asked, "");
}

TEST_F(BackKey, ALayerIsAskedOnlyWhileItIsInTheScene) {
    // The pointer keeps the layer alive while it is out of the scene. The count of 1 below shows
    // that nothing else still holds it.
    const Ptr<XkLayer> first = add(layer('a'));
    add(layer('b'));
    first->removeFromParent();
    EXPECT_EQ(askedByAPress(), "bb");
    EXPECT_EQ(first->getReferenceCount(), 1);
    add(first.get());
    // Coming back makes a the newest, so it now precedes b.
    EXPECT_EQ(askedByAPress(), "abab");
}

TEST_F(BackKey, LayersThatComeOrGoDuringAWalkAreNotAskedInIt) {
    add(layer('a'));
    auto* doomed = add(layer('b'));
    auto* top = add(createRef<XkLayer>());
    top->setBackFunc([this, doomed, top] {
        doomed->removeFromParent();
        top->removeFromParent();
        add(layer('n'));
        return false;
    });
    // In the first walk the top layer removes b and itself and adds n, so only a is left to ask.
    // The second walk finds n and a.
    EXPECT_EQ(askedByAPress(), "ana");
}

}  // namespace
