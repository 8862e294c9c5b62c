/*
 * Shows a skeleton in place of a sprite's own picture, and falls back to the picture when the
 * skeleton can't be loaded or has been dropped. The weak _skeleton decides which: while it is set,
 * draw() leaves the picture out, and the end of a movement leads back to "idle".
 */
#include "Classes/minigames/jumping/Figure.h"

#include "engine/skeleton/ArmatureStore.h"

Figure* Figure::create(const std::string& frame, const std::string& folder,
                       const std::string& name) {
    auto* figure = makeRef<Figure>();
    if (!figure->initWithSpriteFrameName(frame)) return nullptr;
    figure->addSkeleton(folder, name);
    return figure;
}

void Figure::addSkeleton(const std::string& folder, const std::string& name) {
    const std::string file = folder + '/' + name + ".ExportJson";
    if (!ArmatureStore::add(file)) return;
    _skeleton = Armature::create(name);
    ArmatureStore::remove(file);  // The node keeps what it needs.
    if (!_skeleton) return;
    _skeleton->setPosition(getContentSize().center());
    addChild(_skeleton);
    _skeleton->getAnimation().setCompleteHandler([this] { perform("idle"); });
    perform("idle");
}

void Figure::perform(const std::string& movement) {
    if (_skeleton) _skeleton->getAnimation().play(movement);
}

void Figure::setMirrored(bool mirrored) {
    setFlippedX(mirrored);
    // The skeleton's origin is the picture's middle, so a negative scale turns it in place.
    if (_skeleton) _skeleton->setScaleX(mirrored ? -1 : 1);
}

void Figure::dropSkeleton() {
    if (_skeleton) _skeleton->removeFromParent();
    // draw() tests this pointer, so clearing it brings the picture back.
    _skeleton = nullptr;
}

void Figure::draw(Renderer& renderer, const DrawState& state) {
    if (!_skeleton) Sprite::draw(renderer, state);
}
