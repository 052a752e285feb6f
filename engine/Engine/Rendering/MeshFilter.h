#pragma once

#include <memory>

#include "Engine/Rendering/Mesh.h"
#include "Engine/Scene/Component.h"

namespace Engine {

// Hands its object's mesh renderer the mesh to draw. The mesh is shared: a copy of the object
// shows the same mesh until someone gives it another.
class MeshFilter final : public Component {
    ENGINE_COMPONENT(MeshFilter)

public:
    MeshFilter() = default;
    MeshFilter(const MeshFilter& other) = default;
    ~MeshFilter() override;

    const std::shared_ptr<Mesh>& SharedMesh() const { return _sharedMesh; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh) { _sharedMesh = std::move(mesh); }

private:
    std::shared_ptr<Mesh> _sharedMesh;
};

}  // namespace Engine
