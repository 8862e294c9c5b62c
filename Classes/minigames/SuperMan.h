#pragma once

#include <vector>

#include "Classes/minigames/SpawningGame.h"
#include "engine/physics/PhysicsScene.h"
#include "engine/skeleton/Armature.h"

/// The flying game. The hero falls, and each tap lifts him. Bells give time and birds take it; a
/// plane or the ground ends the flight. The score is the time flown.
class SuperMan : public SpawningGame {
public:
    /// The categories of the physics bodies.
    enum Category : uint32_t { HERO = 1, TOP = 2, PLANE = 4, BELL = 8, BIRD = 16, GROUND = 32 };

    static SuperMan* create();
    /// Reads the background on the loader's thread, for a game that starts without a fade.
    static void prefetch();

    SuperMan();
    bool init() override;
    void onEnter() override;
    void update(float seconds) override;

    bool pauseGame() override;
    bool resumeGame() override;
    void timeUpdate(float seconds) override;
    int getCurrency() override;
    void gameOver() override;

private:
    bool initBackground();
    bool initSuperMan();
    void initTopGround();
    void setTouchEnable();
    void dropHint();
    void gameStart() override;

    void scroll();
    void generateGears() override;
    /// The next of the four bands that the gears sweep up and down.
    static int takeLane();

    void onContactBegin(PhysicsBody& first, PhysicsBody& second);
    /// False when the other body of the contact should be looked at too.
    bool handleCollision(PhysicsBody& body);
    void hitPlane();
    void ringBell(Node& bell);
    void hitBird(Node& bird);
    void hitGround();
    void onHeroMovementComplete(const std::string& movement);
    void showTimeLabel(bool positive, const std::string& amount);

    static inline int s_laneIndex = 0;
    static inline int s_laneStep = 1;

    Weak<ContactListener> _contactListener;
    Ptr<Armature> _hero;
    Ptr<PhysicsBody> _heroBody;
    Ptr<Sprite> _bgLeft;  ///< The one that leaves the screen first.
    Ptr<Sprite> _bgRight;
    std::vector<Ptr<Node>> _gears;  ///< Every bell, bird and plane so far.
    Weak<Node> _hint;               ///< Until the first tap.
    int _secondsFlown = 0;
    Weak<BitmapLabel> _plusLabel;
    Weak<BitmapLabel> _minusLabel;
};
