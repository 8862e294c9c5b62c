/*
 * Loads the pause layout and passes each finished button press to the game as restart, leave or
 * resume, then closes itself.
 */
#include "Classes/minigames/MiniPauseLayer.h"

#include "Classes/AudioHelper.h"
#include "Classes/minigames/MiniGameLayer.h"

MiniPauseLayer* MiniPauseLayer::create(MiniGameLayer* game) {
    return createRef<MiniPauseLayer>(game);
}

bool MiniPauseLayer::init(MiniGameLayer* game) {
    return initWithGame("UI/minipopup_pause.ExportJson", game);
}

void MiniPauseLayer::uiButtonCallback(Widget* sender, TouchEventType type) {
    if (type != TouchEventType::Ended) return;
    const auto& name = sender->getName();
    // Every name but these two resumes, so a new button needs its own branch here.
    if (name == "btn_restart") _gameLayer->resetGame();
    else if (name == "btn_exit") _gameLayer->leaveForChooser();
    else _gameLayer->resumeGame();
    closeCoverLayer(this);
    playSound(CLOSE_SOUND);
}
