#pragma once

#include <string>

#include "Classes/Engine.h"
#include "engine/render/Sprite.h"
#include "engine/skeleton/Armature.h"

/// A sprite that is alive: a skeleton acts in place of its picture, with its origin in the
/// picture's middle. The picture gives the size, and shows only when there is no skeleton.
class Figure : public Sprite {
public:
    /// The skeleton is "`folder`/`name`.ExportJson" and has a movement "idle". Null when the frame
    /// is missing.
    static Figure* create(const std::string& frame, const std::string& folder,
                          const std::string& name);

    /// Plays the movement, and idles after it.
    void perform(const std::string& movement);
    /// Flips picture and skeleton alike.
    void setMirrored(bool mirrored);
    /// Makes it a plain sprite, which frame animations can run on.
    void dropSkeleton();

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    void addSkeleton(const std::string& folder, const std::string& name);

    Weak<Armature> _skeleton;
};
