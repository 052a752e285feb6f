#pragma once

#include <memory>
#include <string>

#include "Engine/Math/Bounds.h"
#include "Engine/Scene/Component.h"

namespace Engine {

class Material;

// Something that would be drawn. It keeps an enabled flag, its place in the draw order (a sorting
// layer by name, then an order within it) and the box around what it draws, in its object's local
// space; the kinds of renderer (meshes, sprites, particles) derive from it.
class Renderer : public Component {
public:
    static constexpr const char* DefaultSortingLayer = "Default";

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled) { _enabled = enabled; }

    const std::string& SortingLayerName() const { return _sortingLayerName; }
    void SetSortingLayerName(std::string name) { _sortingLayerName = std::move(name); }
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

    const Engine::Bounds& LocalBounds() const { return _localBounds; }
    void SetLocalBounds(const Engine::Bounds& bounds) { _localBounds = bounds; }
    // The world-space axis-aligned box around the local box placed by the object's transform.
    Engine::Bounds Bounds() const;

    // Fields: enabled, sortingLayerName, sortingOrder.
    void ReadFields(const nlohmann::json& fields, TemplateReader& reader) override;

protected:
    Renderer() = default;
    Renderer(const Renderer& other) = default;

private:
    bool _enabled = true;
    std::string _sortingLayerName = DefaultSortingLayer;
    int _sortingOrder = 0;
    Engine::Bounds _localBounds{};
};

// The renderer of a particle system: the material its particles are drawn with, and the one of
// their trails.
class ParticleSystemRenderer final : public Renderer {
    ENGINE_COMPONENT(ParticleSystemRenderer)

public:
    ParticleSystemRenderer() = default;
    // The copy shows the same materials and makes its own on its first OwnMaterial read.
    ParticleSystemRenderer(const ParticleSystemRenderer& other)
        : Renderer(other), _sharedMaterial(other._sharedMaterial), _trailMaterial(other._trailMaterial) {}

    const std::shared_ptr<Material>& SharedMaterial() const { return _sharedMaterial; }
    void SetSharedMaterial(std::shared_ptr<Material> material) { _sharedMaterial = std::move(material); }
    // This renderer's own material: a copy of the shared one named "<name> (Instance)", made on first
    // read and shown from then on, so that changes to it touch no other renderer. Null while there
    // is no shared material.
    const std::shared_ptr<Material>& OwnMaterial();
    const std::shared_ptr<Material>& TrailMaterial() const { return _trailMaterial; }
    void SetTrailMaterial(std::shared_ptr<Material> material) { _trailMaterial = std::move(material); }

    // Fields: those of Renderer, material and trailMaterial (paths of built-in materials, or null).
    void ReadFields(const nlohmann::json& fields, TemplateReader& reader) override;

private:
    std::shared_ptr<Material> _sharedMaterial;
    std::shared_ptr<Material> _trailMaterial;
    // The per-renderer copy; it is this renderer's only while it is the shared material too.
    std::shared_ptr<Material> _instance;
};

}  // namespace Engine
