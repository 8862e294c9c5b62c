#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "Classes/minigames/MiniGameLayer.h"
#include "engine/render/Sprite.h"

/// What the frog's game and the squirrel's share. The jumper stays at one height while rows of
/// footholds slide down past it. A foothold's tag is its row, counted from the jumper's.
class JumpingGame : public MiniGameLayer {
public:
    static constexpr int OWN_ROW = 0;
    static constexpr int NEXT_ROW = 1;
    /// The name of the glow that shows where to tap.
    static constexpr char MARK[] = "mark";

    int getGameTime() override { return ROUND_SECONDS; }

protected:
    using Footholds = std::vector<Ptr<Sprite>>;

    static constexpr char JUMP_SOUND[] = "MiniGames/Sounds/Frog/jump.mp3";
    static constexpr float JUMP_SECONDS = 0.1f;
    static constexpr int POINTS_PER_JUMP = 5;
    static constexpr int JUMPER_Z = 50;
    /// The rows below this one are there from the start; each jump adds this one.
    static constexpr int NEW_ROW = 4;

    /// Adds the game's sprite sheet. False, with an error line for each, when the sheet lacks a
    /// frame without which there is no game: a foothold or the jumper.
    static bool addSheet(const std::string& listPath, std::initializer_list<const char*> needed);
    /// Hands over each tap that comes between two jumps. The handler says whether it takes it.
    void listenToTaps(std::function<bool(Vec2)> onTap);
    /// Begins a jump: moves every foothold down one row, and calls `onSlid` as each arrives.
    /// Answers those that have dropped out, which are no longer in the list or the scene.
    Footholds slideDown(Footholds& footholds, float rowHeight, const std::function<void()>& onSlid);
    /// Counts one foothold's arrival. True when that ends the jump.
    bool countSlide();

    /// Lets the picture glow behind that point of the node until the next jump. Before the first
    /// jump a hand taps there too.
    void mark(Node* target, Vec2 point, const std::string& glowPicture);
    void addJumpPoints();
    void playScoreParticleAtFeet(const Node* jumper);
    /// Ends the game now, and opens the finish popup once the jumper's mishap has been seen.
    void lose(Node* jumper, const Action& mishap);

    bool _jumping = false;
    /// The footholds that are still sliding.
    int _pendingMoves = 0;

private:
    void addMark(Node* target, Node* mark, int z);
    void removeMarks();

    std::vector<Weak<Node>> _marks;
    bool _hasJumped = false;
};
