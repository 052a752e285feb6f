#include "Scripts/Services/LoadService.h"

#include "AssetManager/Assets.h"
#include "Engine/Async/Tasks.h"

namespace Geartide {

Engine::Task<void> LoadService::OnRegistered(Brannock::Progresses& progresses) {
    (void)progresses;
    return Engine::Task<void>::CompletedTask();
}

Engine::Task<void> LoadService::Preload(std::vector<AssetReference> references) {
    while (_isBusy) co_await Engine::Tasks::NextFrame();
    _isBusy = true;
    // The turn is given back on failure too, or every later preload would wait forever. (Not
    // with a destructor: an abandoned wait is destroyed after the service is gone.)
    std::exception_ptr error;
    try {
        for (const auto& reference : references) {
            if (_loadedObjects.count(reference.RuntimeKey())) continue;
            auto object = co_await Brannock::AssetManagement::Assets::LoadAsync<Engine::Template>(reference);
            _loadedObjects.insert_or_assign(reference.RuntimeKey(), Model{std::move(object), 0, reference});
        }
    } catch (...) {
        error = std::current_exception();
    }
    _isBusy = false;
    if (error) std::rethrow_exception(error);
}

std::shared_ptr<Engine::Template> LoadService::Get(const AssetReference& reference) {
    auto it = _loadedObjects.find(reference.RuntimeKey());
    if (it == _loadedObjects.end()) return nullptr;
    ++it->second.UsedAmount;
    return it->second.Object;
}

Engine::Task<std::shared_ptr<Engine::Template>> LoadService::GetAsync(AssetReference reference) {
    auto object = Get(reference);
    if (object) co_return object;
    std::vector<AssetReference> batch{reference};
    co_await Preload(std::move(batch));
    co_return Get(reference);
}

Engine::SceneObject* LoadService::Instantiate(const AssetReference& reference) {
    return Copy(reference, glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

Engine::SceneObject* LoadService::Copy(const AssetReference& reference, const glm::vec3& position,
                                       const glm::quat& rotation) {
    auto it = _loadedObjects.find(reference.RuntimeKey());
    if (it == _loadedObjects.end() || !it->second.Object) return nullptr;
    return it->second.Object->Instantiate(position, rotation, nullptr);
}

void LoadService::Unload(const std::vector<AssetReference>& references) {
    for (const auto& reference : references) {
        auto it = _loadedObjects.find(reference.RuntimeKey());
        if (it == _loadedObjects.end()) continue;
        if (it->second.UsedAmount < 1) {
            // Released through the reference that loaded it: another reference object naming the
            // same asset was never resolved, and the facade could not find its location.
            AssetReference loadedBy = it->second.Reference;
            _loadedObjects.erase(it);
            Brannock::AssetManagement::Assets::Unload(loadedBy);
        } else {
            --it->second.UsedAmount;
        }
    }
}

const LoadService::Model* LoadService::Find(const AssetReference& reference) const {
    auto it = _loadedObjects.find(reference.RuntimeKey());
    return it == _loadedObjects.end() ? nullptr : &it->second;
}

}  // namespace Geartide
