/*
 * Simulates and draws the particles that a ParticleRecipe describes. An update first moves the
 * living and drops the dead, then emits, so that newcomers are first drawn in their starting
 * state. How many to emit follows from the time and the count since the last reset. Positions are
 * relative to an origin that is chosen only when drawing: the node's present place or its place at
 * the particle's birth.
 */
#include "engine/particles/ParticleSystem.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/particles/ParticleRecipe.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

/// Keeps a mistyped rate from stalling the game.
constexpr size_t MOST_PARTICLES = 2000;

size_t drawIndex(size_t count) {
    // The count must not be 0; loading a recipe ensures that for pictures and colours.
    return decorationGenerator()() % count;
}

/// From 0 to 1, at that share of a particle's life.
float presenceAt(float progress, const ParticleRecipe& recipe) {
    // Both fades are shares of a life. With fadeIn 0.2, progress 0.1 gives 0.5; with fadeOut 0.5,
    // progress 0.75 gives 0.5. Where they overlap the smaller counts, and a fade of 0 is off.
    const float appeared = recipe.fadeIn > 0 ? progress / recipe.fadeIn : 1;
    const float remaining = recipe.fadeOut > 0 ? (1 - progress) / recipe.fadeOut : 1;
    return std::clamp(std::min(appeared, remaining), 0.0f, 1.0f);
}

}  // namespace

ParticleSystem* ParticleSystem::create(const std::string& path) {
    std::optional<ParticleRecipe> recipe = ParticleRecipe::load(path);
    return recipe ? makeRef<ParticleSystem>(std::move(*recipe)) : nullptr;
}

ParticleSystem::ParticleSystem(ParticleRecipe recipe)
    : _recipe(std::make_unique<ParticleRecipe>(std::move(recipe))) {}

// Defined here because the unique_ptr can delete the recipe only where its type is complete.
ParticleSystem::~ParticleSystem() = default;

void ParticleSystem::onEnter() {
    Node::onEnter();
    scheduleUpdate();  // Here, since a system that is used again was cleaned up when it left.
}

void ParticleSystem::resetSystem() {
    _particles.clear();
    _elapsed = 0;
    // Must go back together with _elapsed, or emit would hold back new particles until the old
    // count was passed.
    _emitted = 0;
    _emitting = true;
}

void ParticleSystem::update(float seconds) {
    moveParticles(seconds);
    if (_emitting) emit(seconds);
    // Comes last, because leaving the parent may give up the last reference to this system.
    if (_removesItself && !_emitting && _particles.empty()) removeFromParent();
}

void ParticleSystem::moveParticles(float seconds) {
    // Drag is the share of speed lost in a second, and the power makes it independent of the
    // step's length. With drag 0.75, half a second keeps 0.5 of the speed, and two such steps keep
    // 0.25.
    const float speedKept = std::pow(1 - _recipe->drag, seconds);
    for (Particle& particle : _particles) {
        particle.age += seconds;
        particle.velocity = particle.velocity * speedKept + _recipe->gravity * seconds;
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
    }
    std::erase_if(_particles, [](const Particle& each) { return each.age >= each.life; });
}

void ParticleSystem::emit(float seconds) {
    _elapsed += seconds;
    const bool endless = _recipe->duration < 0;
    if (!endless && _elapsed >= _recipe->duration) {
        // Cuts off the overshoot of a long last step: at rate 10 and duration 1, reaching 1.3
        // seconds still makes 10 due, not 13.
        _elapsed = _recipe->duration;
        _emitting = false;
    }
    // With no rate, the burst is all there will ever be.
    if (_recipe->rate <= 0) _emitting = false;

    // Counts from the start rather than for this step, so that small fractions aren't lost. With
    // burst 5 and rate 10, steps of 0.016 seconds make 5 due at first and 6 at the fourth.
    const long due = _recipe->burst + std::lround(_recipe->rate * _elapsed);
    const Vec2 birthplace = convertToWorldSpace({});
    for (; _emitted < due && _particles.size() < MOST_PARTICLES; ++_emitted) {
        _particles.push_back(makeParticle(birthplace));
    }
    // Particles beyond the limit count as emitted, so they are dropped and don't come in a rush
    // once there is room.
    _emitted = due;
}

ParticleSystem::Particle ParticleSystem::makeParticle(Vec2 birthplace) const {
    const ParticleRecipe& recipe = *_recipe;
    constexpr ParticleRecipe::Range AROUND_MIDDLE{-0.5f, 0.5f};
    // Angle 0 points along y and 90 along x, since the sine goes to x.
    const float angle = toRadians(recipe.angle.draw());
    // Drawn ahead, because without an end size the same number must serve for both.
    const float startSize = recipe.startSize.draw();
    return {
        .birthplace = birthplace,
        .position = {recipe.area.x * AROUND_MIDDLE.draw(), recipe.area.y * AROUND_MIDDLE.draw()},
        .velocity = Vec2(std::sin(angle), std::cos(angle)) * recipe.speed.draw(),
        .life = recipe.life.draw(),
        .startSize = startSize,
        .endSize = recipe.endSize ? recipe.endSize->draw() : startSize,
        .rotation = recipe.rotation.draw(),
        .spin = recipe.spin.draw(),
        .color = recipe.colors[drawIndex(recipe.colors.size())],
        .picture = drawIndex(recipe.pictures.size())};
}

void ParticleSystem::draw(Renderer& renderer, const DrawState& state) {
    // Picture by picture, so that those from separate files take one draw call each.
    for (size_t picture = 0; picture < _recipe->pictures.size(); ++picture) {
        // A later picture thus covers an earlier one, whatever the particles' ages.
        for (const Particle& particle : _particles) {
            if (particle.picture == picture) drawParticle(renderer, state, particle);
        }
    }
}

void ParticleSystem::drawParticle(Renderer& renderer, DrawState state,
                                  const Particle& particle) const {
    // Replaces just the translation, so the node's present rotation and scale still apply to
    // particles it has left behind.
    if (!_recipe->follow) {
        state.toWorld.tx = particle.birthplace.x;
        state.toWorld.ty = particle.birthplace.y;
    }
    state.toWorld = state.toWorld * Affine::from(particle.position, particle.rotation);

    // A life of 0 would divide by zero. Such a particle is still drawn, since emit adds it after
    // the dead are removed.
    const float progress = particle.life > 0 ? particle.age / particle.life : 1;
    state.color = state.color * particle.color;
    state.color.a = static_cast<uint8_t>(state.color.a * presenceAt(progress, *_recipe));

    const SpriteFrame& picture = *_recipe->pictures[particle.picture];
    const float width = std::lerp(particle.startSize, particle.endSize, progress);
    // The size is a width, and the height keeps the picture's proportions: width 32 for a picture
    // 64 wide scales both by 0.5.
    const float scale = width / picture.getSize().width;
    // Moves the picture back by its scaled centre, so that it sits and turns around the particle's
    // position.
    state.toWorld =
        state.toWorld * Affine::from(picture.getSize().center() * -scale, 0, {scale, scale});
    picture.draw(renderer, state, _recipe->additive ? Blend::Additive : Blend::Normal);
}

}  // namespace engine
