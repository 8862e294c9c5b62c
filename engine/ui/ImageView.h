#pragma once

#include <optional>
#include <string>

#include "engine/render/NinePatch.h"
#include "engine/ui/Widget.h"

namespace engine {

/// A widget that shows a picture. It takes the size of each picture, unless it was given a size.
class ImageView : public Widget {
public:
    static ImageView* create();

    /// A frame of the sprite frame cache, or a picture file. When it is missing, these give false
    /// and an error line, and the old picture stays.
    bool loadFrame(const std::string& name);
    bool loadFile(const std::string& path);
    /// The same, read on the loader's thread, since a photo takes longer than a frame to decode.
    /// It is hidden until the picture is in, and stays hidden when the file can't be read. A later
    /// call wins over one that is still loading.
    void loadFileAsync(const std::string& path);
    /// False for null.
    bool setPicture(SpriteFrame* frame);
    SpriteFrame* getPicture() const { return _picture; }
    /// The name or path of the picture.
    std::string getPictureName() const;

    /// From now on pictures are stretched to this size.
    void setContentSize(Size size) override;
    /// Pictures keep their proportions instead, as large as fits and centred.
    void setKeepsProportions(bool keeps) { _keepsProportions = keeps; }
    /// Makes it a nine-patch: these borders are not stretched.
    void setInsets(const Insets& insets) { _insets = insets; }
    void setFlippedX(bool flipped) { _flippedX = flipped; }

protected:
    void draw(Renderer& renderer, const DrawState& state) override;
    void drawPicture(Renderer& renderer, const DrawState& state, SpriteFrame* frame);

private:
    Ptr<SpriteFrame> _picture;
    std::string _loadingFile;
    std::optional<Insets> _insets;
    bool _hasOwnSize = false;
    bool _keepsProportions = false;
    bool _flippedX = false;
};

}  // namespace engine
