#pragma once

#include "Engine/Math/Bounds.h"
#include "Engine/Scene/Component.h"

namespace Engine {

// Something that would be drawn. It keeps an enabled flag and the box around what it draws, in its
// object's local space; the kinds of renderer (meshes, sprites, particles) derive from it.
class Renderer : public Component {
public:
    bool enabled() const { return _enabled; }
    void SetEnabled(bool enabled) { _enabled = enabled; }

    const Bounds& localBounds() const { return _localBounds; }
    void SetLocalBounds(const Bounds& bounds) { _localBounds = bounds; }
    // The world-space axis-aligned box around the local box placed by the object's transform.
    Bounds bounds() const;

protected:
    Renderer() = default;
    Renderer(const Renderer& other) = default;

private:
    bool _enabled = true;
    Bounds _localBounds{};
};

// The renderer of a particle system.
class ParticleSystemRenderer final : public Renderer {
    ENGINE_COMPONENT(ParticleSystemRenderer)

public:
    ParticleSystemRenderer() = default;
    ParticleSystemRenderer(const ParticleSystemRenderer& other) = default;
};

}  // namespace Engine
