#pragma once

#include <string>

#include "Classes/libs/qob_extends/CoverLayer.h"

class MiniGameLayer;

/// A popup that drops in over a mini-game. Its buttons work once it has stopped bouncing.
class MiniPopup : public namespaceWz::CoverLayer {
public:
    void onEnter() override;

protected:
    static constexpr char CLOSE_SOUND[] = "Sounds/Public/pop_up_close.mp3";

    bool initWithGame(const std::string& layout, MiniGameLayer* game);

    /// The popup's parent.
    MiniGameLayer* _gameLayer = nullptr;

private:
    void playEnterAnim();

    bool _enterAnimPlayed = false;
};
