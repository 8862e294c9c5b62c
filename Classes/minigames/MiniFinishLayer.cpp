#include "Classes/minigames/MiniFinishLayer.h"

#include "Classes/AudioHelper.h"
#include "Classes/SavedData.h"
#include "Classes/minigames/MiniGameLayer.h"

MiniFinishLayer* MiniFinishLayer::create(MiniGameLayer* game) {
    return createRef<MiniFinishLayer>(game);
}

bool MiniFinishLayer::init(MiniGameLayer* game) {
    if (!initWithGame("UI/minipopup_gameover.ExportJson", game)) return false;
    showNumber("text_score", game->getLevelScore());
    showNumber("text_highscore",
               saved::getInt(saved::bestScoreKey(MiniGameLayer::getCurrentGameIndex())));
    showNumber("text_number", game->getCurrency());
    return true;
}

void MiniFinishLayer::showNumber(const std::string& textName, int number) {
    if (auto* text = findUIChildByName<Text>(textName)) text->setText(std::to_string(number));
}

void MiniFinishLayer::uiButtonCallback(Widget* sender, TouchEventType type) {
    if (type != TouchEventType::Ended || sender->getName() != "btn_ok") return;
    playSound(CLOSE_SOUND);
    _gameLayer->leaveForChooser();
}
