#pragma once

#include <string>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/render/Blend.h"
#include "engine/render/Texture.h"

namespace engine {

class Renderer;
struct DrawState;

/// A picture within a texture. Its clear border may have been trimmed; its size is the untrimmed
/// one.
class SpriteFrame : public Ref {
public:
    /// All of a texture; null for a null one.
    static SpriteFrame* createWithTexture(Texture* texture);
    /// All of a picture file. Null, and an error line, when it can't be loaded.
    static SpriteFrame* createWithFile(const std::string& path);

    /// `rect` lies in the texture and `offset` within `size`, both from the top left corner.
    SpriteFrame(std::string name, Texture* texture, Rect rect, Size size, Vec2 offset = {});

    /// Its name in its sheet, or the path of its file.
    const std::string& getName() const { return _name; }
    Texture* getTexture() const { return _texture; }
    Size getSize() const { return _size; }
    /// What is left after trimming, from the lower left corner.
    const Rect& getInk() const { return _ink; }

    /// Draws it with its lower left corner at the origin.
    void draw(Renderer& renderer, const DrawState& state, Blend blend = Blend::Normal) const;
    /// Stretches a part of it, measured from its lower left corner, over `target`.
    void drawPart(Renderer& renderer, const DrawState& state, const Rect& part,
                  const Rect& target) const;

private:
    std::string _name;
    Ptr<Texture> _texture;
    Rect _rect;
    Size _size;
    Rect _ink;
};

}  // namespace engine
