#pragma once

#include "Classes/libs/qob_extends/WzWidgetLayer.h"
#include "engine/ui/Text.h"

/// The chooser of the mini-games. Push it: a game takes its place and then gives way to a new
/// chooser, so its back button always leads to where the player came from.
class MiniGamesScene : public namespaceWz::WzWidgetLayer {
public:
    static Scene* createScene();
    static MiniGamesScene* create() { return createWithGem(0); }
    /// Counts up the gems that were just earned. They must be in the saved balance already.
    static MiniGamesScene* createWithGem(int gems);

    explicit MiniGamesScene(int gems);
    ~MiniGamesScene() override;
    /// Starts loading behind a cover.
    bool initAsync() override;
    /// Runs when the cover closes.
    bool init() override;
    void uiButtonCallback(Widget* sender, TouchEventType type) override;
    void uiCheckboxCallback(CheckBox*, CheckBoxEventType) override {}

private:
    void initCloud();
    void initAnimations();
    void playGemAniamtion();
    void changeGemText();

    int _shownGems = 0;
    int _gemsToCount;
    Weak<Text> _gemText;
};
