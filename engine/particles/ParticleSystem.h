#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {

struct ParticleRecipe;

/// Emits particles from its position, as a ".plist" file says, from the moment it enters the scene.
class ParticleSystem : public Node {
public:
    /// Null, and an error line, when the file or one of its pictures can't be loaded.
    static ParticleSystem* create(const std::string& path);

    explicit ParticleSystem(ParticleRecipe recipe);
    ~ParticleSystem() override;

    /// Drops the living particles and emits from the start again.
    void resetSystem();
    /// Ends the emission; the living particles live their lives out.
    void stopSystem() { _emitting = false; }
    bool isEmitting() const { return _emitting; }
    size_t countParticles() const { return _particles.size(); }
    /// Whether it leaves its parent once it has stopped emitting and its last particle is gone.
    void setAutoRemoveOnFinish(bool remove) { _removesItself = remove; }

    void onEnter() override;
    void update(float seconds) override;

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    struct Particle {
        Vec2 birthplace;  ///< Where in the world the system stood.
        Vec2 position;
        Vec2 velocity;
        float age = 0, life = 0;
        float startSize = 0, endSize = 0;
        float rotation = 0, spin = 0;
        Color color;
        size_t picture = 0;
    };

    void moveParticles(float seconds);
    void emit(float seconds);
    Particle makeParticle(Vec2 birthplace) const;
    void drawParticle(Renderer& renderer, DrawState state, const Particle& particle) const;

    std::unique_ptr<const ParticleRecipe> _recipe;
    std::vector<Particle> _particles;
    double _elapsed = 0;
    long _emitted = 0;
    bool _emitting = true;
    bool _removesItself = false;
};

}  // namespace engine
