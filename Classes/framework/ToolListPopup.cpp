/*
 * Fills a fixed set of rows from the level's tools and keeps the popup disabled until its entrance
 * has played. initRows prepares the rows and locks the UI root, the first onEnter starts the
 * subclass's animation, and released buttons are then passed on by name.
 */
#include "Classes/framework/ToolListPopup.h"

#include <algorithm>

#include "Classes/AudioHelper.h"
#include "Classes/framework/CustomLevelLayer.h"
#include "Classes/framework/Questions.h"
#include "engine/ui/ImageView.h"

bool ToolListPopup::initRows(const std::string& layout, const std::string& pictureStem,
                             const CustomLevelLayer& level) {
    if (!initWithFC(layout, DEFAULT_COLOR)) return false;
    _shownRowCount = std::min(level.getToolsNumber(), ROW_COUNT);
    const std::string key = CustomLevelLayer::getRowKey(level.getSceneIndex());

    for (int row = 1; row <= ROW_COUNT; ++row) {
        if (auto* picture = findUIChildByName<ImageView>(pictureStem + std::to_string(row))) {
            // The parent is hidden, so the whole row goes. With 4 tools of which 2 are done, rows
            // 5 and 6 disappear and marks 3 to 6 are hidden.
            if (row > _shownRowCount) picture->getParent()->setVisible(false);
            else picture->loadFrame(format("%s/tools_%d.png", key.c_str(), row));
        }
        if (Widget* mark = getDoneMark(row)) mark->setVisible(row <= level.getToolsDoneCount());
    }
    _uiRoot->setEnabled(false);
    return true;
}

Widget* ToolListPopup::getDoneMark(int row) const {
    auto* mark = findUIChildByName(format("icon_done_%d", row));
    // Visibility is the record of what is done: a mark hidden by initRows is answered as null from
    // then on.
    return mark && mark->isVisible() ? mark : nullptr;
}

void ToolListPopup::onEnter() {
    CoverLayer::onEnter();
    if (!std::exchange(_enterAnimPlayed, true)) playEnterAnim();
}

void ToolListPopup::uiButtonCallback(Widget* sender, TouchEventType type) {
    const auto& name = sender->getName();
    if (type == TouchEventType::Began) {
        playSound(name == "btn_close" ? questions::CLOSE_SOUND : questions::BUTTON_SOUND);
    } else if (type == TouchEventType::Ended) {
        onButtonReleased(name);
    }
}
