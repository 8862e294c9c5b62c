#pragma once

#include "Classes/Engine.h"

/// The area that the game is laid out in. It is centred in the window.
inline constexpr Size DESIGN_SIZE{640, 960};

/// What a coordinate is measured from. Of several flags the design area wins, then left or bottom.
enum class BorderType { NONE = 0, DESIGN = 1, LEFT = 2, RIGHT = 4, TOP = 8, BOTTOM = 0x10 };

constexpr BorderType operator|(BorderType a, BorderType b) {
    return static_cast<BorderType>(static_cast<int>(a) | static_cast<int>(b));
}

/// A side of a node. Of several flags the lowest wins.
enum class kRelativeLocationType { LEFT_OF = 1, ABOVE = 2, RIGHT_OF = 4, BELOW = 8 };

/// Fits the design area into the device's frame, without cropping and without black bars.
class AdapterScreen {
public:
    static AdapterScreen* getInstance();
    virtual ~AdapterScreen() = default;

    void setUpScreenAdapter(float width, float height);
    /// Where the design area's lower left corner lies in the window.
    Vec2 getMargin() const { return _margin; }
    Size getDesignSize() const { return _designSize; }

    Vec2 getPosition(float x, float y, BorderType xType, BorderType yType) const;
    void setExactPosition(Node* node, float x, float y, Vec2 anchorPoint, BorderType xType,
                          BorderType yType) const;
    /// Places the node beside the reference, and answers its new position.
    Vec2 setPositionByNode(Node* node, const Node* reference, float gap,
                           kRelativeLocationType where) const;
    Vec2 getCenterFromNode(const Node* node, int dx, int dy) const;

private:
    Vec2 _margin;
    Size _designSize;
};

/// The world point for coordinates in the design area, or for distances from the visible edges.
Vec2 _G_GetPosition(float x, float y, BorderType xType = BorderType::DESIGN,
                    BorderType yType = BorderType::DESIGN);
void _G_SetPosition(Node* node, float x, float y, BorderType xType = BorderType::DESIGN,
                    BorderType yType = BorderType::DESIGN);
/// In the node's own space.
Vec2 _G_GetCenterOfNode(const Node* node, int dx = 0, int dy = 0);
