#pragma once

#include <optional>
#include <string>

#include "engine/ui/Widget.h"

namespace engine {

class SpriteFrame;

/// A widget that shows a picture. It takes the size of each picture, unless it was given a size.
class ImageView : public Widget {
public:
    struct Borders {
        float left = 0, top = 0, right = 0, bottom = 0;
    };

    static ImageView* create();
    ImageView();
    ~ImageView() override;

    /// A frame of the sprite frame cache, or a picture file. When it is missing, these give false
    /// and an error line, and the old picture stays.
    bool loadFrame(const std::string& name);
    bool loadFile(const std::string& path);
    /// Shows the frame, and remembers that name for it.
    bool setPicture(SpriteFrame* frame, const std::string& name);
    /// The name or path of the picture.
    const std::string& getPictureName() const { return _pictureName; }

    /// From now on pictures are stretched to this size.
    void setContentSize(Size size) override;
    /// Pictures keep their proportions instead, as large as fits and centred.
    void setKeepsProportions(bool keeps) { _keepsProportions = keeps; }
    /// Makes it a nine-patch: these borders are not stretched.
    void setBorders(Borders borders) { _borders = borders; }
    void setFlippedX(bool flipped) { _flippedX = flipped; }

protected:
    SpriteFrame* getPicture() const { return _picture; }
    void draw(Renderer& renderer, const DrawState& state) override;
    void drawPicture(Renderer& renderer, const DrawState& state, SpriteFrame* frame);

private:
    Ptr<SpriteFrame> _picture;
    std::string _pictureName;
    std::optional<Borders> _borders;
    bool _hasOwnSize = false;
    bool _keepsProportions = false;
    bool _flippedX = false;
};

}  // namespace engine
