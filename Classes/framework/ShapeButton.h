#pragma once

#include <functional>
#include <string>

#include "Classes/Engine.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"

/// A button that is pressed only where its picture is opaque. Other touches fall through.
class ShapeButton : public Sprite {
public:
    /// Null when the picture can't be loaded.
    static ShapeButton* create(const std::string& path);
    /// Notes its shape. Later changes to its picture do not count.
    void initButton();

    /// A press that is lifted anywhere within the button's box is a click.
    std::function<void(ShapeButton*)> clickCallback;

protected:
    virtual bool onTouchBegan(const Touch& touch);
    virtual void onTouchMoved(const Touch& /*touch*/) {}
    virtual void onTouchEnded(const Touch& touch);

private:
    void takeSnapshot();
    Color getPixelAt(Vec2 worldPoint) const;

    Image _hitImage;
};
