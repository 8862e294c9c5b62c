#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Classes/framework/CustomLevelLayer.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"

namespace steps {

/// A scene's member that runs the item box of its layout: a row of designs, of which the first are
/// free and the others are unlocked for good, with coins or by watching a video. The scene passes
/// three calls on:
///
///     void uiButtonCallback(Widget* sender, TouchEventType type) override {
///         if (!_item_box.press(sender, type)) CustomLevelLayer::uiButtonCallback(sender, type);
///     }
///     void unlockTool(SpaTool*, bool) override { _item_box.unlockPending(); }
///     void unlockPopTool(const Value& position) override { _item_box.unlock(position); }
///
/// A design's number counts from 1, and its position from 0.
class ItemBox {
public:
    /// The layout has this many buttons; most boxes use half of them.
    static constexpr int CAPACITY = 10;
    /// What a press does. It is the tag of the design's button.
    enum Offer { USABLE = 0, FOR_VIDEO = 1, FOR_COINS = 2 };

    /// A text for each design's number.
    using Names = std::function<std::string(int number)>;
    /// `numbered("l2_paste_")`, `numbered("tool3/items_", ".png")`
    static Names numbered(std::string before, std::string after = "");

    struct Designs {
        /// Under which an unlock is saved.
        Names key;
        /// Sprite frames. Without one of its own, the coin popup shows the button's.
        Names picture;
        Names popupPicture = {};
        int freeCount = 1;
        /// Whether a video takes the place of coins while the device is online.
        bool offersVideo = true;
        /// A usable design was pressed. The box stays open unless this hides it.
        std::function<void(int position)> onUse;
    };

    /// After `initWithUI`: finds the box, hides it, and cuts it down to that many buttons.
    void build(CustomLevelLayer& scene, int count = CAPACITY / 2);
    /// Replaces what the box holds. The badges follow the network as it is now.
    void fill(Designs designs);

    void setVisible(bool visible);
    /// For the press of a tool that opens the box: the tool is put down, and takes no more touches.
    void openWith(WzTool* tool);

    /// False for all but the end of a touch on one of its buttons.
    bool press(Widget* sender, TouchEventType type);
    /// The design that was last offered.
    void unlockPending();
    /// Ignores what is not the position of a design.
    void unlock(const Value& position);

    /// Null when the layout has none.
    Widget* getPanel() const { return _item_box; }
    const std::vector<Ptr<Button>>& getButtons() const { return _item_buttons; }

private:
    void offerForCoins(int position);
    void offerForVideo(int position);

    CustomLevelLayer* _scene = nullptr;
    Weak<Widget> _item_box;
    Weak<ScrollView> _scroll_view;
    std::vector<Ptr<Button>> _item_buttons;
    Designs _designs;
    int _pending_item = 0;
};

}  // namespace steps
