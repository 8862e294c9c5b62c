// MapScene: the bubble on the first locked level, its price, and the celebration once it is paid.

#include <cstdlib>

#include "Classes/AudioHelper.h"
#include "Classes/SavedData.h"
#include "Classes/VisibleRect.h"
#include "Classes/libs/qob_extends/CoverLayer.h"
#include "Classes/libs/qob_extends/WzFireworks.h"
#include "Classes/libs/qob_extends/WzUtility.h"
#include "Classes/platform_bridges/QuorCSVParse.h"
#include "Classes/scenes/MapScene.h"
#include "engine/skeleton/Armature.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"

using namespace namespaceWz;

namespace {

constexpr char PRICE_TABLE[] = "MapScene/Level_Unlock.csv";
constexpr unsigned GEMS_COLUMN = 1, COINS_COLUMN = 2;
/// With fewer gems the shop has nothing to offer.
constexpr int CHEAPEST_EXCHANGE = 20;
// A level index, counted from 0 like the others here.
constexpr unsigned LAST_LEVEL = 5;

constexpr Vec2 BUBBLE_ANCHOR{0.1f, 0};
constexpr Vec2 BUBBLE_OFFSET{20, 100};
constexpr float BUBBLE_SCALE = 1.2f, SWOLLEN_BUBBLE_SCALE = 1.5f;
constexpr float PULSE_SECONDS = 1.5f;

constexpr char TIPS_ARROW[] = "tips_arrow";
/// Beside the bubble, above its padlock and the card that hangs below it.
constexpr Vec2 ARROW_ON_THE_LEFT{-100, 100}, ARROW_ON_THE_RIGHT{150, 100};
constexpr Vec2 ARROW_BOB{30, 0};

constexpr int BANNER_Z = 5, FIREWORKS_Z = 6;
constexpr float BANNER_LINGER_SECONDS = 1.5f;

void startPulse(Node* bubble) {
    // Set before the pulse because scaleTo starts from whatever scale it finds. After a random
    // wait the bubble swells from 1.2 to 1.5 and shrinks back, 3 seconds a round.
    bubble->setScale(BUBBLE_SCALE);
    const auto wait = static_cast<float>(WzUtility::getRandNum(double{PULSE_SECONDS}));
    bubble->runAfter(wait, [bubble] {
        bubble->runAction(
            act::forever(act::sequence(act::scaleTo(PULSE_SECONDS, SWOLLEN_BUBBLE_SCALE),
                                       act::scaleTo(PULSE_SECONDS, BUBBLE_SCALE))));
    });
}

void showNumber(Widget* bubble, const char* name, int number) {
    if (auto* text = bubble->findByName<Text>(name)) text->setText(std::to_string(number));
}

/// The image "pic" of level index 1 shows "pic_2.png".
void showLevelPicture(Widget* bubble, const char* name, int level) {
    if (auto* image = bubble->findByName<ImageView>(name)) {
        image->loadFrame(format("%s_%d.png", name, level + 1));
    }
}

}  // namespace

// Called for each button while the map is built, and again for two levels after an unlocking. Only
// the first locked level gets a bubble: with _unlockedLevel at 2, index 3 passes the checks below
// and index 4 doesn't.
void MapScene::initBubble(unsigned level, bool unlocked) {
    const std::vector<ValueMap>& places = tileMap()->getObjectGroup("levels")->objects;
    // lightUpLevel also asks for the level after the last one, which ends here. So does a negative
    // index, which is a huge number once it is unsigned.
    if (level >= _buildingPositions.size() || level >= places.size()) return;
    if (unlocked) {
        // Nothing is left to buy after this one, so no later bubble would take the arrow away.
        if (level == LAST_LEVEL) tileMap()->removeChildByName(TIPS_ARROW);
        return;
    }
    const int index = static_cast<int>(level);
    if (index > _unlockedLevel + 1) return;

    // showUnlockTipsArrow leaves an arrow that it finds where it is, so the one beside the former
    // bubble must go first.
    tileMap()->removeChildByName(TIPS_ARROW);
    // Reads the prices into the members that fillBubble and showUnlockTipsArrow use, and so comes
    // before both.
    if (!loadUnlockLevelInfo(level)) return;
    Widget* bubble = loadLayout("MapScene/Map_LockUi/Map_LockUi.ExportJson");
    if (!bubble) return;
    bubble->setAnchorPoint(BUBBLE_ANCHOR);
    bubble->setPosition(positionOf(places[level]) + BUBBLE_OFFSET);
    tileMap()->addChild(bubble, BUBBLE_Z);
    fillBubble(bubble, index);

    // Both members must be set before the arrow is asked for: it takes its place from the bubble
    // and its side from the level.
    _lockBubble = bubble;
    _lockBubbleLevel = index;
    startPulse(bubble);
    showUnlockTipsArrow();
}

void MapScene::fillBubble(Widget* bubble, int level) {
    for (const char* name : {"box_abs", "btn_unlock"}) {
        auto* widget = bubble->findByName<Widget>(name);
        if (!widget) continue;
        // The tag brings the level to uiUnlockCallback. The box and the button do the same thing.
        widget->setTag(level);
        widget->setTouchHandler(
            [this](const Widget* sender, TouchEventType type) { uiUnlockCallback(sender, type); });
    }
    showNumber(bubble, "text_gem", _unlockGems);
    showNumber(bubble, "text_coin", _unlockCoins);
    showLevelPicture(bubble, "pic", level);
    showLevelPicture(bubble, "title", level);
}

bool MapScene::isOnLockBubble(Vec2 worldPoint) const {
    // Any widget inside the bubble counts, not just those with a handler. Without a bubble the
    // answer is false.
    return _lockBubble && _lockBubble->find([worldPoint](Node& node) {
        auto* widget = dynamic_cast<Widget*>(&node);
        return widget && widget->isHitAt(worldPoint);
    });
}

bool MapScene::loadUnlockLevelInfo(unsigned level) {
    const QuorCSVParse* table = QuorCSVParse::create(PRICE_TABLE);
    if (!table) {
        logError("%s: without its prices no level can be unlocked", PRICE_TABLE);
        return false;
    }
    // The row is the level index plus 1, so index 2 is read from row 3. atoi makes 0 of text that
    // is no number, and a price of 0 is always met by a balance that isn't negative.
    _unlockGems = std::atoi(table->getData(level + 1, GEMS_COLUMN));
    _unlockCoins = std::atoi(table->getData(level + 1, COINS_COLUMN));
    return true;
}

void MapScene::showUnlockTipsArrow() {
    if (!_lockBubble) return;
    // Both prices have to be covered. refreshUI calls this after a change of the balances, so the
    // arrow comes and goes with them.
    if (saved::gems() < _unlockGems || saved::coins() < _unlockCoins) {
        return tileMap()->removeChildByName(TIPS_ARROW);
    }
    // Repeated refreshes must not pile up arrows.
    if (tileMap()->getChildByName(TIPS_ARROW)) return;
    Sprite* arrow = Sprite::createWithSpriteFrameName("map_arrow.png");
    if (!arrow) return;

    const bool onTheLeft = WzUtility::isOddNumber(_lockBubbleLevel);
    arrow->setName(TIPS_ARROW);
    arrow->setPosition(_lockBubble->getPosition() +
                       (onTheLeft ? ARROW_ON_THE_LEFT : ARROW_ON_THE_RIGHT));
    arrow->setRotation(onTheLeft ? -90 : 90);
    tileMap()->addChild(arrow, TIPS_ARROW_Z);
    arrow->runAction(act::forever(act::thereAndBack(act::moveBy(1, ARROW_BOB))));
}

void MapScene::uiUnlockCallback(const Widget* sender, TouchEventType type) {
    if (_scrollMap->isMapScrolling()) return;
    if (type == TouchEventType::Began) playSound(CLICK_SOUND);
    if (type != TouchEventType::Ended) return;

    // Kept in a member because lightUpLevel needs it only after the celebration.
    _unlockingLevel = sender->getTag();
    const bool hasGems = saved::gems() >= _unlockGems;
    const bool hasCoins = saved::coins() >= _unlockCoins;
    // One missing currency leads to a question, two lead straight to the mini-games. So does a
    // lack of coins with too few gems to exchange: at a price of 5 gems and 100 coins, someone
    // with 10 gems and 50 coins has the gems, but 10 is below 20.
    if (hasGems && hasCoins) payForLevel();
    else if (hasCoins) offerShop(true, this);
    else if (hasGems && saved::gems() >= CHEAPEST_EXCHANGE) offerShop(false, this);
    else addShopLayer(true);
}

void MapScene::payForLevel() {
    // The balances are not checked here; uiUnlockCallback has to have done it.
    saved::addCoins(-_unlockCoins);
    saved::addGems(-_unlockGems);
    // Saved with the payment, since the game may be quit during the celebration.
    setEncIntDefault(saved::UNLOCKED_LEVEL, _unlockedLevel + 1);
    // Comes after both payments, so that the texts and the arrow go by what is left.
    refreshUI();
    levelUp();
}

void MapScene::levelUp() {
    playSound("Sounds/Public/levelup.mp3");
    Armature* banner = Armature::create("Animation_levelup");
    // The level is paid for by now, so without a banner it is lit up at once.
    if (!banner) return lightUpLevel();

    CoverLayer* cover = CoverLayer::create();
    addChild(cover, POPUP_Z);
    banner->setPosition(VisibleRect::center());
    cover->addChild(banner, BANNER_Z);
    banner->getAnimation().play(1);
    // The animation's own events drive the rest: "1" sets off the fireworks, "2" starts the
    // closing part and the wait of 1.5 seconds. The level lights up only after "2", so the
    // animation has to contain it.
    banner->getAnimation().setFrameHandler([this, cover, banner](const std::string& event) {
        if (event == "1") cover->addChild(WzFireworks::createLevelUp(), FIREWORKS_Z);
        if (event != "2") return;
        banner->getAnimation().play(2);
        cover->runAfter(BANNER_LINGER_SECONDS, [this, cover] {
            cover->closeCoverLayer();
            lightUpLevel();
        });
    });
}

void MapScene::lightUpLevel() {
    const auto level = static_cast<unsigned>(_unlockingLevel);
    Armature* glow = Armature::create("Animation_mapbtn");
    // Only the look and the tag of the button depend on this. The count and the bubbles below move
    // on even if the glow can't be loaded.
    if (glow && level < _levelButtons.size()) {
        Sprite* button = _levelButtons[level];
        button->setSpriteFrame("button_g.png");
        // Replaces the locked tag, and from now on clickedLevel accepts the button.
        button->setTag(_unlockingLevel);
        glow->setPosition(button->getPosition());
        tileMap()->addChild(glow, GLOW_Z);
        glow->getAnimation().play(1);
        showHintArrow(button);
    }

    // Must precede the calls to initBubble. If index 3 was bought, the count goes from 2 to 3, and
    // only then does index 4 pass as the first locked level.
    ++_unlockedLevel;
    if (_lockBubble) _lockBubble->removeFromParent();
    // After the last level no new bubble follows, and the arrow and the touch test must not go on
    // using the removed one.
    _lockBubble = nullptr;
    _lockBubbleLevel = 0;
    initBubble(level, true);
    initBubble(level + 1, false);
}
