#pragma once

#include <concepts>
#include <map>
#include <memory>
#include <string>
#include <type_traits>

#include "AssetManager/Progress.h"

namespace Brannock {

// A progress over named children: whenever a child changes, its own value becomes the sum of the
// children's values divided by the capacity (not clamped), which it also reports to the main
// progress when one is set. Children are owned and only added.
class Progresses : public Progress<float> {
public:
    Progresses() = default;
    Progresses(std::string id, IProgress<float>* mainProgress, int capacity);

    Progresses& SetMainProgress(IProgress<float>* progress) {
        _mainProgress = progress;
        return *this;
    }
    Progresses& SetCapacity(int capacity) {
        _capacity = capacity;
        return *this;
    }
    int Capacity() const { return _capacity; }

    bool Contains(const std::string& id) const { return _progresses.count(id) > 0; }
    bool TryGet(const std::string& id, Progress<float>*& child) const;

    // The child of that id, made as a plain progress when missing.
    IProgress<float>* GetOrCreate(const std::string& id) { return AddProgress<Progress<float>>(id); }

    // The child as a T; nothing (and nothing made) when the id holds a child of another class.
    template <class T>
    requires std::derived_from<T, Progress<float>> && std::default_initializable<T> T* GetOrCreate(
        const std::string& id) {
        return AddProgress<T>(id);
    }

    // The existing child (as T, or nothing when it is another class), else a new T under the id.
    template <class T>
    requires std::derived_from<T, Progress<float>> && std::default_initializable<T> T* AddProgress(
        const std::string& id);

    std::size_t Count() const { return _progresses.size(); }

private:
    void Recompute();

    int _capacity = 0;
    std::map<std::string, std::unique_ptr<Progress<float>>> _progresses;
    IProgress<float>* _mainProgress = nullptr;
};

template <class T>
requires std::derived_from<T, Progress<float>> && std::default_initializable<T> T* Progresses::AddProgress(
    const std::string& id) {
    if (auto it = _progresses.find(id); it != _progresses.end()) return dynamic_cast<T*>(it->second.get());
    auto child = std::make_unique<T>();
    child->SetId(id);
    T* raw = child.get();
    // The child is owned here, so the subscription never outlives this set.
    child->Changed.Subscribe([this](Progress<float>&, float) { Recompute(); });
    _progresses.emplace(id, std::move(child));
    return raw;
}

}  // namespace Brannock
