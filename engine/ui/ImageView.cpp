/*
 * Holds one picture and draws it stretched, fitted in proportion or as a nine-patch. Each way of
 * loading ends in `setPicture`, which also sizes the widget until `setContentSize` is called on
 * it. An asynchronous load remembers its path, so that a result for another path is dropped.
 */
#include "engine/ui/ImageView.h"

#include <algorithm>

#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"

namespace engine {

ImageView* ImageView::create() {
    return makeRef<ImageView>();
}

bool ImageView::loadFrame(const std::string& name) {
    return setPicture(SpriteFrameCache::get().getFrame(name));
}

bool ImageView::loadFile(const std::string& path) {
    return setPicture(SpriteFrame::createWithFile(path));
}

void ImageView::loadFileAsync(const std::string& path) {
    _loadingFile = path;
    if (Texture* known = TextureCache::get().find(path); known && known->isUploaded()) {
        _loadingFile.clear();
        setVisible(setPicture(SpriteFrame::createWithTexture(known)));
        return;
    }
    setVisible(false);
    TextureCache::get().addImageAsync(path, this, [this, path](Texture* texture) {
        // A different path means that a later call took over; an empty one, that the load is
        // already settled.
        if (path != _loadingFile) return;
        _loadingFile.clear();
        setVisible(texture && setPicture(SpriteFrame::createWithTexture(texture)));
    });
}

bool ImageView::setPicture(SpriteFrame* frame) {
    if (!frame) return false;
    _picture = frame;
    // The override would set `_hasOwnSize` and so freeze the widget at the size of its first
    // picture.
    if (!_hasOwnSize) Widget::setContentSize(frame->getSize());
    return true;
}

std::string ImageView::getPictureName() const {
    return _picture ? _picture->getName() : "";
}

void ImageView::setContentSize(Size size) {
    _hasOwnSize = true;
    Widget::setContentSize(size);
}

void ImageView::draw(Renderer& renderer, const DrawState& state) {
    drawPicture(renderer, state, _picture);
}

void ImageView::drawPicture(Renderer& renderer, const DrawState& state, SpriteFrame* frame) {
    if (!frame) return;
    const Size size = getContentSize();
    DrawState placed = state;
    // Maps x to width - x, so the mirrored picture stays in the same rectangle.
    if (_flippedX) placed.toWorld = state.toWorld * Affine{.a = -1, .tx = size.width};
    if (_insets) return drawNinePatch(renderer, placed, *frame, *_insets, size);

    const Rect whole({}, frame->getSize());
    if (whole.isEmpty()) return;
    // A 100 by 50 frame in a 200 by 200 widget gives min(2, 4) = 2, so it is drawn at 200 by 100.
    const float fit = std::min(size.width / whole.size.width, size.height / whole.size.height);
    frame->drawPart(renderer, placed, whole,
                    Rect::around(size.center(), _keepsProportions ? whole.size * fit : size));
}

}  // namespace engine
