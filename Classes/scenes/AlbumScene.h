#pragma once

#include <string>
#include <vector>

#include "Classes/libs/qob_extends/WzWidgetLayer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

/// Shows the photos of the juice-making level, one to a page.
class AlbumScene : public namespaceWz::WzWidgetLayer {
public:
    /// The photos' names in the writable folder, such as "1500000000_Smoothie.jpg". The map fills
    /// this list.
    static inline std::vector<std::string> s_Photo;

    /// The scene is to be pushed. Unless `fromMap`, leaving it also leaves the scene below for the
    /// map.
    static Scene* createScene(bool fromMap);
    static AlbumScene* create(bool fromMap);

    bool init() override;
    void uiButtonCallback(Widget* sender, TouchEventType type) override;
    void uiCheckboxCallback(CheckBox*, CheckBoxEventType) override {}

private:
    void initVar(bool fromMap) { _isFromMap = fromMap; }
    void turnPage(int step);
    void loadPhoto();
    void showPageNumber();
    void leave() const;

    Weak<ImageView> _photoView;
    Weak<Text> _nameText;
    Weak<Text> _dayText;
    Weak<Text> _pageText;
    int _pageIndex = 0;
    bool _isFromMap = false;
};
