#pragma once

#include "Classes/libs/qob_extends/WzWidgetLayer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"

/// The start page. It gives a new player the first gems, and is the one screen from which the back
/// key leaves the game.
class HomeScene : public namespaceWz::WzWidgetLayer {
public:
    static Scene* createScene();
    static HomeScene* create();
    /// Reads its pictures in the background; `init` takes those that are read by then.
    static void prefetch();

    ~HomeScene() override;
    bool init() override;
    void onEnter() override;
    void uiButtonCallback(Widget* sender, TouchEventType type) override;
    void uiCheckboxCallback(CheckBox*, CheckBoxEventType) override {}

private:
    bool initButtonBar();
    bool initTitlePicture();
    bool initLogo();
    bool initPlayButton();
    static void initDefaultData();
    void playPlayBtnAnim();
    void revealButtons();
    void leaveForMap();
    bool onAndroidBackKey();
    void answerExitQuestion(const Widget* pressed);

    Weak<Button> _playButton;
    Weak<Widget> _miniGamesButton;
    Weak<Widget> _moreGamesButton;
    bool _busy = false;  ///< A button was just pressed, or the exit question is open.
};
