#pragma once

#include <array>
#include <string>
#include <vector>

#include "Classes/libs/qob_extends/BaseGameLayer.h"
#include "Classes/libs/qob_extends/CoverLayer.h"
#include "Classes/libs/qob_extends/RecyclableNode.h"
#include "engine/text/BitmapLabel.h"
#include "engine/ui/Text.h"

/// As "01:15".
std::string TimeFormat(unsigned seconds);

/// What the mini-games share: the clock, the score, the three popups, the gems and the best score.
///
/// A game's `init` begins with `initWithUI("", true)`, which leaves it paused behind its tips. It
/// raises `_score` as it goes. When the player loses it calls `gameOver`, shows the mishap, and
/// then calls `popupFinishLayer`; when the clock runs out, both are called for it.
class MiniGameLayer : public namespaceWz::BaseGameLayer {
public:
    /// Best scores are saved under these indices. The chooser offers the games up to `MOLE`.
    enum Index { FLYING, FROG, SORTING, MOLE, SQUIRREL, CARDS, GAME_COUNT };

    static constexpr char MUSIC[] = "MiniGames/Sounds/bg_minigame.mp3";
    static constexpr char SHARED_SHEET[] = "MiniGames/mini_public.plist";
    static constexpr float FADE_SECONDS = 1;

    /// These two clamp the index to the chooser's games. Null when the game can't be made.
    static Scene* createScene(int index);
    static MiniGameLayer* getGameLayer(int index);
    /// Also makes the games that the chooser does not offer.
    static Scene* createSceneOfAny(Index index);
    /// Of the game that was made last.
    static int getCurrentGameIndex() { return s_currentGameIndex; }

    ~MiniGameLayer() override;
    /// Every game has the same HUD, so the path is not used.
    bool initWithUI(const std::string& path, bool timeUpdateEnabled) override;
    void onEnter() override;
    void onExit() override;
    void uiButtonCallback(Widget* sender, TouchEventType type) override;
    void uiCheckboxCallback(CheckBox*, CheckBoxEventType) override {}

    int getLevelScore() override { return _score; }
    int getLevelEvaluation() override { return 0; }
    /// Whether there is time left.
    bool isGameSuccess() override { return _timeLeft > 0; }
    /// A finished game stays paused.
    bool resumeGame() override;
    /// Takes a second off the clock, and ends the game when none is left.
    void timeUpdate(float seconds) override;
    /// Fades to a new game of the same kind.
    void resetGame() override;
    /// Stops the game, pays its gems and saves a best score; only the first time.
    void finishGame() override;
    /// Fades to the chooser, which counts up the gems that `finishGame` has paid, if any.
    void leaveForChooser();

    virtual bool needPhysicsScene() { return _needPhysics; }
    /// The gems that the score is worth.
    virtual int getCurrency();
    virtual void gameOver() { finishGame(); }
    /// In seconds.
    virtual int getGameTime() = 0;
    virtual void onTipsLayerClosed(namespaceWz::CoverLayer* /*tips*/) { resumeGame(); }

    virtual void applicationDidEnterBackground(const Value& object);
    virtual void applicationWillEnterForeground(const Value& object);
    /// True holds the music and this layer, false lets them go on.
    virtual void spashShow(const Value& object);

protected:
    static constexpr int ROUND_SECONDS = 45;
    static constexpr char GAIN_FONT[] = "fonts/mininumber_1.fnt";
    static constexpr char LOSS_FONT[] = "fonts/mininumber_2.fnt";

    /// Also turns a negative time into 0.
    void refreshTimeText();
    void refreshScoreText();
    /// Sends stars from that point to the score.
    void playScoreParticle(Vec2 from);
    /// Lets the text rise from the point and fade. The label is made the first time.
    void showRisingLabel(Weak<BitmapLabel>& label, const std::string& font, const std::string& text,
                         Vec2 from);
    /// Only the first time.
    void popupFinishLayer();

    /// Listens on the content layer until the game is finished. No touch begins during a pause.
    void listenToTouches(TouchHandlers handlers);
    /// They stay loaded over a restart, and are unloaded when the player leaves.
    void preloadSounds(std::vector<std::string> paths);

    /// Whether the player has left for the chooser, so that the game's assets may go with it.
    bool _releaseResources = false;
    int _score = 0;
    bool _needPhysics = false;
    Weak<Text> _timeText;
    Weak<Text> _scoreText;
    Weak<TouchListener> _touchListener;

private:
    using Creator = MiniGameLayer* (*)();

    static MiniGameLayer* createGame(int index);
    static Scene* createSceneAround(MiniGameLayer* game);
    bool openTips();
    Node* takeParticleHolder();
    Node* createParticleHolder();

    static const std::array<Creator, GAME_COUNT> s_gameCreators;
    static inline int s_currentGameIndex = 0;

    namespaceWz::RecyclableNode<Node*> _particlePool;
    std::vector<std::string> _preloadedSounds;
    int _gemsPaid = 0;
    bool _finishLayerShown = false;
};
