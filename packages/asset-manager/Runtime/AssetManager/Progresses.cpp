#include "AssetManager/Progresses.h"

namespace Brannock {

Progresses::Progresses(std::string id, IProgress<float>* mainProgress, int capacity)
    : Progress<float>(std::move(id)), _capacity(capacity), _mainProgress(mainProgress) {}

bool Progresses::TryGet(const std::string& id, Progress<float>*& child) const {
    auto it = _progresses.find(id);
    if (it == _progresses.end()) {
        child = nullptr;
        return false;
    }
    child = it->second.get();
    return true;
}

void Progresses::Recompute() {
    float sum = 0;
    for (const auto& [id, child] : _progresses) sum += child->Value();
    // A set without a capacity yet has no meaningful fraction; it reads 0 rather than infinity.
    float value = _capacity == 0 ? 0.0f : sum / static_cast<float>(_capacity);
    SetValue(value);
    if (_mainProgress) _mainProgress->Report(value);
}

}  // namespace Brannock
