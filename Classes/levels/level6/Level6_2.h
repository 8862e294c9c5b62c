/*
 * Declares the decorating scene, which keeps a picture and an item number side by side for each
 * category and lets the next scene read the numbers.
 */
#pragma once

#include <array>

#include "Classes/framework/CustomLevelLayer.h"
#include "Classes/levels/level6/Smoothie.h"
#include "Classes/levels/steps/ItemBox.h"
#include "engine/scene/Scene.h"

/// Juice making, second scene: the drink gets a frosting, an ornament, a sticker and a lollipop.
class Level6_2 : public CustomLevelLayer {
public:
    static Scene* createScene(int model);
    static Level6_2* create(int model) { return createAsync<Level6_2>(model); }

    void loadResourcesAsync() override;
    bool init() override;
    int getSceneIndex() const override { return 1; }
    void uiButtonCallback(Widget* sender, TouchEventType type) override;
    void uiCheckboxCallback(CheckBox* tab, CheckBoxEventType type) override;
    void unlockTool(SpaTool*, bool) override { _item_box.unlockPending(); }

    const smoothie::Choices& getChosenItems() const { return _chosen_items; }

private:
    void initWidget();
    void initThings();
    void changeScrollView(smoothie::Category category);
    void decorate(smoothie::Category category, int item);
    Widget* findNextControl() const;
    void showHint();
    void go2_3();

    steps::ItemBox _item_box;
    // Null while no tab is open.
    Weak<CheckBox> _current_tab;
    // Keeps its last value when the tab closes, so it tells something only together with
    // _current_tab.
    smoothie::Category _current_category = smoothie::FROSTING;
    Weak<Widget> _btn_done;
    // Indexed by Category, like _chosen_items; an entry is null until an item of its category is
    // used.
    std::array<Weak<Sprite>, smoothie::CATEGORY_COUNT> _decorations;
    smoothie::Choices _chosen_items = smoothie::PLAIN;
};
