#pragma once

#include <memory>
#include <unordered_map>

#include "Engine/RemoteContent/AsyncOperationHandle.h"
#include "Engine/RemoteContent/Operations.h"
#include "Engine/RemoteContent/ResourceLocation.h"

namespace Brannock::AssetManagement {

// The facade's shared load handles: one per location, no use count.
class LoadHandles {
public:
    using LocationPtr = Engine::RemoteContent::ResourceLocationPtr;

    // Replaces any earlier entry. The owner names the load that stored it (see Assets::LoadAsync).
    void Add(const LocationPtr& location, Engine::RemoteContent::AsyncOperationHandle<> handle,
             std::shared_ptr<const void> owner = nullptr);
    // Test Contains first; throws std::logic_error when the handle is not one of a T.
    template <class T>
    Engine::RemoteContent::AsyncOperationHandle<std::shared_ptr<T>> Get(const LocationPtr& location) const {
        return _handles.at(location.get()).handle.template Convert<std::shared_ptr<T>>();
    }
    // The loaded asset, or nothing; an entry that has none (released, still loading, of another
    // type, destroyed) is dropped on the way.
    template <class T>
    std::shared_ptr<T> GetResult(const LocationPtr& location);
    bool Contains(const LocationPtr& location) const { return location && _handles.count(location.get()) > 0; }
    // Drops the entry without releasing.
    void Remove(const LocationPtr& location);
    // Releases the entry's handle when valid and drops the entry.
    void Release(const LocationPtr& location);

    // The entry's untyped handle; invalid when there is none.
    Engine::RemoteContent::AsyncOperationHandle<> HandleOf(const LocationPtr& location) const;
    const void* OwnerOf(const LocationPtr& location) const;

private:
    struct Entry {
        LocationPtr location;
        Engine::RemoteContent::AsyncOperationHandle<> handle;
        std::shared_ptr<const void> owner;
    };
    std::unordered_map<const Engine::RemoteContent::ResourceLocation*, Entry> _handles;
};

template <class T>
std::shared_ptr<T> LoadHandles::GetResult(const LocationPtr& location) {
    if (!location) return nullptr;
    auto it = _handles.find(location.get());
    if (it == _handles.end()) return nullptr;
    const auto& handle = it->second.handle;
    if (!handle.IsValid()) {
        _handles.erase(it);
        return nullptr;
    }
    try {
        auto typed = handle.Convert<std::shared_ptr<T>>();
        std::shared_ptr<T> result = typed.Result();
        if (!result || Engine::RemoteContent::detail::IsDestroyedAsset(result.get())) {
            _handles.erase(it);
            return nullptr;
        }
        return result;
    } catch (...) {
        _handles.erase(it);
        return nullptr;
    }
}

}  // namespace Brannock::AssetManagement
