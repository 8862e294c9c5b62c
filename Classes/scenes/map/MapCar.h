#pragma once

#include "Classes/Engine.h"
#include "engine/render/Sprite.h"

/// The ambulance on the map. It is drawn from four sides, and its wheels are pictures of their own.
class MapCar : public Sprite {
public:
    /// The first and the second number in the name of its frame.
    static constexpr int UPHILL = 1, DOWNHILL = 2;
    static constexpr int LEFT = 3, RIGHT = 4;

    static MapCar* create(int direction, int facing);
    using Sprite::init;
    bool init(int direction, int facing);

    void showView(int direction, int facing);
    /// The wheels turn and the body bounces from now on.
    void startRolling();

private:
    void addWheel(Vec2 position, float scale);

    Ptr<Node> _chassis;  ///< Holds the wheels, and is mirrored with the view.
    std::vector<Ptr<Node>> _wheels;
    int _direction = UPHILL;
};
