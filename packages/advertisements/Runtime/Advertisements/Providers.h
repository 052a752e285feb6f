#pragma once

#include <algorithm>
#include <memory>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

namespace Brannock::Services {

// The providers of one advert kind, one per concrete class, in the order they were added.
template <class TInterface>
class Providers {
public:
    // Kept under its concrete class; ignored when one of that class is there already (or null).
    void Add(std::shared_ptr<TInterface> provider) {
        if (!provider) return;
        const std::type_index type(typeid(*provider));
        if (Find(type) != _providers.end()) return;
        _providers.emplace_back(type, std::move(provider));
    }
    // Drops the entry of the provider's class.
    void Remove(const TInterface& provider) {
        auto it = Find(std::type_index(typeid(provider)));
        if (it != _providers.end()) _providers.erase(it);
    }
    // The provider registered under exactly T; null when there is none.
    template <class T>
    T* Get() const {
        auto it = Find(std::type_index(typeid(T)));
        return it == _providers.end() ? nullptr : dynamic_cast<T*>(it->second.get());
    }
    // The first provider added; null when there is none.
    TInterface* First() const { return _providers.empty() ? nullptr : _providers.front().second.get(); }
    std::size_t Count() const { return _providers.size(); }

private:
    using Entry = std::pair<std::type_index, std::shared_ptr<TInterface>>;

    auto Find(std::type_index type) const {
        return std::find_if(_providers.begin(), _providers.end(), [&](const Entry& e) { return e.first == type; });
    }
    auto Find(std::type_index type) {
        return std::find_if(_providers.begin(), _providers.end(), [&](const Entry& e) { return e.first == type; });
    }

    std::vector<Entry> _providers;
};

}  // namespace Brannock::Services
