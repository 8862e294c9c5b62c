#pragma once

#include <functional>
#include <string>

#include "Classes/libs/qob_extends/WzWidgetLayer.h"

/// The coin shop: an overlay that drops in and changes gems into coins. Any of its buttons closes
/// it. Its opener adds it to a layer and may set any of the three callbacks.
class ShopScene : public namespaceWz::WzWidgetLayer {
public:
    using Callback = std::function<void()>;
    using CloseCallback = std::function<void(ShopScene*)>;

    /// Null when the layout can't be loaded.
    static ShopScene* createWithCoin();
    static ShopScene* create();

    using WzWidgetLayer::init;
    bool init(const std::string& layoutFile);
    bool initCoin();
    void onEnter() override;

    /// Runs when an exchange has been saved.
    void setRefreshUIEnable(Callback callback) { _refreshUICallback = std::move(callback); }
    /// Runs when an offer costs more gems than the player has.
    void setLessGemsCallback(Callback callback) { _lessGemsCallback = std::move(callback); }
    /// Runs last, just before the shop leaves its parent.
    void setCloseCallback(CloseCallback callback) { _closeCallback = std::move(callback); }
    /// Whether coins were bought.
    bool isPlayCoinAnimation() const { return _isPlayCoinAnimation; }

    /// False, with nothing changed, when the player has too few gems.
    bool exchangeGem(int gems, int coins);
    void closeCoverLayer();

    void uiButtonCallback(Widget* sender, TouchEventType type) override;
    void uiCheckboxCallback(CheckBox*, CheckBoxEventType) override {}

private:
    void playEnterAnim();
    void choose(const std::string& button);

    bool _isEnterAnimPlayed = false;
    Callback _refreshUICallback;
    bool _isPlayCoinAnimation = false;
    CloseCallback _closeCallback;
    Callback _lessGemsCallback;
};
