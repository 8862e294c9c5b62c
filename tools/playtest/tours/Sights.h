#pragma once

#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/skeleton/Armature.h"

// Finding what is on screen by the asset that it shows.
namespace playtest {

bool shows(const engine::Sprite& sprite, const std::string& frame);
/// The topmost, or null.
engine::Armature* seeSkeleton(const std::string& namePrefix);
std::vector<engine::Sprite*> seePictures(const std::string& frame);
bool sees(const std::string& frame);
/// The topmost sprite of a whole picture file, or null.
engine::Sprite* seeFile(const std::string& path);
/// Where the sprite's picture is drawn, leaving out its clear border, in world points.
engine::Rect inkOf(const engine::Sprite& sprite);
/// How alike the solid parts of two pictures are in shape, whatever their size, from 0 to 1: the
/// share of the two outlines that they have in common, each scaled to the same length and centred.
/// Faint parts, such as a shadow, and colours don't count.
float shapeLikeness(engine::SpriteFrame& first, engine::SpriteFrame& second);

}  // namespace playtest
