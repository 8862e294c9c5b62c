#pragma once

#include <string>

#include "Classes/libs/qob_extends/CoverLayer.h"

/// Shows and tells how a mini-game is played. After a tap it counts down, and then closes.
class MiniTipsLayer : public namespaceWz::CoverLayer {
public:
    static MiniTipsLayer* create(int gameIndex);

    using CoverLayer::init;
    virtual bool init(int gameIndex);
    void onEnter() override;
    void update(float seconds) override;

private:
    bool onTouchBegan(const Touch& touch) override;
    void onEnterTransitionDidFinish();
    void playEnterAnim();
    void startTelling();
    void countDown();

    bool _enterAnimPlayed = false;
    bool _canTap = false;
    Weak<Widget> _tipsBox;
    Weak<Widget> _tipsIcon;
    int _countDown = 5;  ///< The steps still to show.
    std::string _voicePath;
    unsigned _voiceId = 0;
};
