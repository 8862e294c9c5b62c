#pragma once

#include <deque>

#include "Classes/framework/ToolListPopup.h"

namespace engine {
class BitmapText;
class LoadingBar;
}  // namespace engine

/// The reward popup at the end of a scene. It pours the coins of each finished tool into a bar; its
/// continue button banks them and moves the level on. After a skip it can also be closed.
class FinishLayer : public ToolListPopup {
public:
    /// The praise of a scene that was finished, and how long it takes to be heard whole. The
    /// popup's own chime waits for it.
    static constexpr char PRAISE_SOUND[] = "Sounds/Public/alldone.mp3";
    static constexpr float PRAISE_SECONDS = 1;

    /// Null when the layout, a part of it or the coin is missing.
    static FinishLayer* create(CustomLevelLayer* level);
    /// Reads its pictures again in the background, should they have made room since the scene
    /// began.
    static void prefetch();

    using ToolListPopup::init;
    virtual bool init(CustomLevelLayer* level);

private:
    void listRewards();
    bool initCoin();
    bool initBar();

    void playEnterAnim() override;
    void playChime();
    void playParticles();
    void playCoinAnim();
    void flyCoin(Vec2 from);
    void playLoadingBarAnim(Node* coin);
    void fillBarTowards(float percent);
    void showCount();

    void onButtonReleased(const std::string& name) override;
    void saveAndSkip();

    Weak<CustomLevelLayer> _level;
    Ptr<Widget> _panel;
    Ptr<BitmapText> _numberText;
    Ptr<LoadingBar> _progressBar;
    Ptr<Sprite> _coinSprite;
    /// The marks that have yet to pop in, each tagged with its reward.
    std::deque<Ptr<Widget>> _pendingDoneIcons;
    Vec2 _coinTarget;
    Rect _panelBox;  ///< In the world, at full size.
    int _totalCoins = 0;
    int _earnedCoins = 0;
    int _countedCoins = 0;
};
