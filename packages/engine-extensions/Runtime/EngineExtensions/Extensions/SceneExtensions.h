#pragma once

namespace Engine {
class Camera;
class Scene;
}  // namespace Engine

namespace Brannock {

class SceneExtensions {
public:
    SceneExtensions() = delete;

    // The first camera on a root object of the scene (roots in order; their children are not
    // searched) whose object is on the layer; null when there is none.
    static Engine::Camera* FindCamera(const Engine::Scene& scene, int layer);
};

}  // namespace Brannock
