/*
 * Stores load handles in a map keyed by the address of the location object, so two location
 * objects are two entries even if they describe the same asset. Null locations are ignored or
 * answered with an empty value.
 */
#include "AssetManager/LoadHandles.h"

#include "Engine/RemoteContent/ContentSystem.h"

namespace Brannock::AssetManagement {

namespace RC = Engine::RemoteContent;

void LoadHandles::Add(const LocationPtr& location, RC::AsyncOperationHandle<> handle,
                      std::shared_ptr<const void> owner) {
    if (!location) return;
    // An entry being replaced gets no release call here.
    _handles.insert_or_assign(location.get(), Entry{location, std::move(handle), std::move(owner)});
}

void LoadHandles::Remove(const LocationPtr& location) {
    if (location) _handles.erase(location.get());
}

void LoadHandles::Release(const LocationPtr& location) {
    if (!location) return;
    auto it = _handles.find(location.get());
    if (it == _handles.end()) return;
    // The handle is copied first because erasing destroys the entry; the map no longer lists it
    // when the release runs.
    auto handle = it->second.handle;
    _handles.erase(it);
    if (handle.IsValid()) RC::ContentSystem::Release(handle);
}

RC::AsyncOperationHandle<> LoadHandles::HandleOf(const LocationPtr& location) const {
    if (!location) return {};
    auto it = _handles.find(location.get());
    return it == _handles.end() ? RC::AsyncOperationHandle<>() : it->second.handle;
}

const void* LoadHandles::OwnerOf(const LocationPtr& location) const {
    if (!location) return nullptr;
    auto it = _handles.find(location.get());
    return it == _handles.end() ? nullptr : it->second.owner.get();
}

}  // namespace Brannock::AssetManagement
