#pragma once

#include <algorithm>
#include <vector>

#include "Engine/Core/Ref.h"
#include "Scripts/Core/Character/BaseCarryController.h"

namespace Geartide {

// The carriers standing at a shelf, a bin or a pad, first served first; each at most once.
class CarrierList {
public:
    bool Contains(const BaseCarryController* carrier) const {
        return std::any_of(_carriers.begin(), _carriers.end(), [carrier](const auto& c) { return c.Get() == carrier; });
    }
    bool Empty() const { return _carriers.empty(); }
    // Null when empty or when the first one is gone.
    BaseCarryController* Front() const { return _carriers.empty() ? nullptr : _carriers.front().Get(); }
    std::vector<BaseCarryController*> All() const {
        std::vector<BaseCarryController*> carriers;
        for (const auto& c : _carriers) carriers.push_back(c.Get());
        return carriers;
    }

    void Add(BaseCarryController* carrier, bool first) {
        _carriers.insert(first ? _carriers.begin() : _carriers.end(), Engine::Ref<BaseCarryController>(carrier));
    }
    // Null takes out the carriers that are gone.
    void Remove(const BaseCarryController* carrier) {
        std::erase_if(_carriers, [carrier](const auto& c) { return c.Get() == carrier; });
    }
    void Clear() { _carriers.clear(); }

private:
    std::vector<Engine::Ref<BaseCarryController>> _carriers;
};

}  // namespace Geartide
