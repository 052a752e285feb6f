/*
 * Stores and hands back scene objects, each of which records its slot in _objects, so Release
 * needs no search.
 */
#include "Engine/Scene/Scene.h"

#include "Engine/Scene/SceneObject.h"

namespace Engine {

Scene::Scene(Key, std::string name, std::string path, int handle)
    : _name(std::move(name)), _path(std::move(path)), _handle(handle) {}

Scene::~Scene() = default;

void Scene::Adopt(std::unique_ptr<SceneObject> object) {
    object->_scene = this;
    object->_sceneIndex = _objects.size();
    _objects.push_back(std::move(object));
}

std::unique_ptr<SceneObject> Scene::Release(SceneObject& object) {
    std::size_t i = object._sceneIndex;
    std::unique_ptr<SceneObject> out = std::move(_objects[i]);
    // The last object fills the gap: releasing A from A, B, C leaves C, B, with C's index now 0.
    if (i + 1 != _objects.size()) {
        _objects[i] = std::move(_objects.back());
        _objects[i]->_sceneIndex = i;
    }
    _objects.pop_back();
    return out;
}

}  // namespace Engine
