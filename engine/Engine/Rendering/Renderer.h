#pragma once

#include "Engine/Math/Bounds.h"
#include "Engine/Scene/Component.h"

namespace Engine {

// Something that would be drawn. It keeps an enabled flag and the box around what it draws, in its
// object's local space; the kinds of renderer (meshes, sprites, particles) derive from it.
class Renderer : public Component {
public:
    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled) { _enabled = enabled; }

    const Engine::Bounds& LocalBounds() const { return _localBounds; }
    void SetLocalBounds(const Engine::Bounds& bounds) { _localBounds = bounds; }
    // The world-space axis-aligned box around the local box placed by the object's transform.
    Engine::Bounds Bounds() const;

protected:
    Renderer() = default;
    Renderer(const Renderer& other) = default;

private:
    bool _enabled = true;
    Engine::Bounds _localBounds{};
};

// The renderer of a particle system.
class ParticleSystemRenderer final : public Renderer {
    ENGINE_COMPONENT(ParticleSystemRenderer)

public:
    ParticleSystemRenderer() = default;
    ParticleSystemRenderer(const ParticleSystemRenderer& other) = default;
};

}  // namespace Engine
