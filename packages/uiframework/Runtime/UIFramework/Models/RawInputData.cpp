/*
 * Pairs a control set with a copy of the pointer record, and tracks in one flag whether the set
 * goes back to the pool. A borrowed set is just pointed at, so it must outlive the object.
 */
#include "UIFramework/Models/RawInputData.h"

#include <utility>

#include "UIFramework/Core/HashSetPool.h"

namespace Brannock::UI {

RawInputData::RawInputData(const ControlSet& controls, const InputPoint& point)
    : _controls(const_cast<ControlSet*>(&controls)), _owned(false), _point(point) {}

RawInputData RawInputData::WithFreshSet(const InputPoint& point) {
    return RawInputData(HashSetPool<IControl*>::Get(), true, point);
}

// The flag leaves the source with the move, so its destructor releases nothing and the pooled set
// goes back once.
RawInputData::RawInputData(RawInputData&& other) noexcept
    : _controls(other._controls), _owned(std::exchange(other._owned, false)), _point(other._point) {}

RawInputData& RawInputData::operator=(RawInputData&& other) noexcept {
    if (this != &other) {
        // Gives back the set held so far before its pointer is overwritten.
        Dispose();
        _controls = other._controls;
        _owned = std::exchange(other._owned, false);
        _point = other._point;
    }
    return *this;
}

void RawInputData::Dispose() {
    if (!_owned) return;
    _owned = false;
    HashSetPool<IControl*>::Release(_controls);
    // Readers after disposal see an empty set, not the pooled one.
    static const ControlSet empty;
    _controls = const_cast<ControlSet*>(&empty);
}

}  // namespace Brannock::UI
