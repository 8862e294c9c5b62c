/*
 * Turns a property list into a ParticleRecipe, or into nothing when a needed part can't be read.
 * The pictures and colours come first, and the numbers last, because the default start size is the
 * width of the first picture. The particle system later draws its chances from the finished
 * ranges.
 */
#include "engine/particles/ParticleRecipe.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/SpriteSheet.h"
#include "engine/storage/PropertyList.h"

namespace engine {
namespace {

/// The members of an array, or a single value by itself.
ValueVector listOf(const Value& value) {
    if (value.getType() == Value::Type::Vector) return value.asVector();
    return value.isNull() ? ValueVector() : ValueVector(1, value);
}

// Takes the first and last number: 2, 5 gives {2, 5}, a lone 3 gives {3, 3}, and of three numbers
// the middle one is ignored. The fallback serves for a missing value or an empty list.
ParticleRecipe::Range readRange(const Value& value, float fallback = 0) {
    const ValueVector numbers = listOf(value);
    if (numbers.empty()) return {fallback, fallback};
    return {numbers.front().asFloat(), numbers.back().asFloat()};
}

Vec2 readPair(const Value& value) {
    // A single number sets both, so an area of 40 is 40 by 40.
    const auto [x, y] = readRange(value);
    return {x, y};
}

void readNumbers(const Value& file, ParticleRecipe& recipe) {
    // When left out it stays -1, which the particle system takes as endless.
    if (!file["duration"].isNull()) recipe.duration = file["duration"].asFloat();
    recipe.rate = file["rate"].asFloat();
    recipe.burst = file["burst"].asInt();
    recipe.life = readRange(file["life"], 1);
    recipe.angle = readRange(file["angle"]);
    recipe.speed = readRange(file["speed"]);
    recipe.rotation = readRange(file["rotation"]);
    recipe.spin = readRange(file["spin"]);
    recipe.startSize = readRange(file["startSize"], recipe.pictures.front()->getSize().width);
    if (!file["endSize"].isNull()) recipe.endSize = readRange(file["endSize"]);
    recipe.area = readPair(file["area"]);
    recipe.gravity = readPair(file["gravity"]);
    // Above 1, the system would raise a negative number to a fractional power and get NaN.
    recipe.drag = std::clamp(file["drag"].asFloat(), 0.0f, 1.0f);
    recipe.fadeIn = file["fadeIn"].asFloat();
    recipe.fadeOut = file["fadeOut"].asFloat();
    recipe.additive = file["additive"].asBool();
    recipe.follow = file["follow"].asBool();
}

// Its return type lets load log and give up in one statement.
std::nullopt_t refuse(const std::string& path, const std::string& reason) {
    logError("Cannot load the particles %s: %s", path.c_str(), reason.c_str());
    return std::nullopt;
}

}  // namespace

float ParticleRecipe::Range::draw() const {
    // Works with the ends in either order, since lerp doesn't need the smaller one first.
    return std::lerp(least, most, std::generate_canonical<float, 24>(decorationGenerator()));
}

std::optional<ParticleRecipe> ParticleRecipe::load(const std::string& path) {
    const Value file = readPropertyList(path);
    if (file.isNull()) return std::nullopt;

    const SpriteSheet* sheet = nullptr;
    if (!file["sheet"].isNull()) {
        sheet = SpriteSheet::load(file["sheet"].asString());
        if (!sheet) return std::nullopt;
    }

    ParticleRecipe recipe;
    for (const Value& picture : listOf(file["picture"])) {
        // A name that isn't in the sheet, or any name when there is no sheet, is tried as a
        // picture file.
        SpriteFrame* frame = sheet ? sheet->findFrame(picture.asString()) : nullptr;
        recipe.pictures.emplace_back(frame ? frame
                                           : SpriteFrame::createWithFile(picture.asString()));
        if (!recipe.pictures.back()) return std::nullopt;
    }
    // readNumbers takes the first picture, and the system takes a remainder by their count, so the
    // list must not be empty.
    if (recipe.pictures.empty()) return refuse(path, "they have no picture");

    for (const Value& text : listOf(file["colors"])) {
        const std::optional<Color> color = Color::parse(text.asString());
        if (!color) return refuse(path, text.asString() + " is not a colour");
        recipe.colors.push_back(*color);
    }
    // Likewise, the system's choice of a colour would divide by zero on an empty list.
    if (recipe.colors.empty()) recipe.colors.push_back(Color::WHITE);

    readNumbers(file, recipe);
    return recipe;
}

}  // namespace engine
