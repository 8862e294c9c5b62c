/*
 * Fills the game-over card from the finished game and the saved best score, then waits for its OK
 * button, which hands control back to the game to leave for the chooser. The game's finishGame has
 * to run first, because it saves a new record, and the best score shown here is read from the
 * save.
 */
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
    // The card celebrates only a round that won gems.
    const bool won = game->getCurrency() > 0;
    for (const char* name : {"balloons_1", "balloons_2", "ribbon_stars", "gem_prize"}) {
        show(name, won);
    }
    for (const char* name : {"ribbon_stars_empty", "gem_prize_none"}) show(name, !won);
    return true;
}

void MiniFinishLayer::show(const std::string& name, bool shown) {
    // A widget that the layout lacks is passed over, and the rest of the card still fills in.
    if (auto* widget = findUIChildByName(name)) widget->setVisible(shown);
}

void MiniFinishLayer::showNumber(const std::string& textName, int number) {
    if (auto* text = findUIChildByName<Text>(textName)) text->setText(std::to_string(number));
}

void MiniFinishLayer::uiButtonCallback(Widget* sender, TouchEventType type) {
    if (type != TouchEventType::Ended || sender->getName() != "btn_ok") return;
    playSound(CLOSE_SOUND);
    _gameLayer->leaveForChooser();
}
