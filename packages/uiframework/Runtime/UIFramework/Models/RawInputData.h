#pragma once

#include "UIFramework/Core/OrderedSet.h"
#include "UIFramework/Models/InputPoint.h"

namespace Brannock::UI {

class IControl;

using ControlSet = OrderedSet<IControl*>;

// What the input loop's event sets hand out: the frame's controls and a copy of the pointer
// record. Either around a set it does not own (the frame's raycast set, never disposed through
// it) or with a fresh empty set from the set pool, returned when it is disposed. Disposed when it
// goes out of scope; moving hands the set over.
class RawInputData {
public:
    RawInputData(const ControlSet& controls, const InputPoint& point);
    static RawInputData WithFreshSet(const InputPoint& point);

    RawInputData(RawInputData&& other) noexcept;
    RawInputData& operator=(RawInputData&& other) noexcept;
    RawInputData(const RawInputData&) = delete;
    RawInputData& operator=(const RawInputData&) = delete;
    ~RawInputData() { Dispose(); }

    // Returns a fresh set to the pool; nothing for a borrowed one. Idempotent.
    void Dispose();

    const ControlSet& Controls() const { return *_controls; }
    const InputPoint& Point() const { return _point; }

private:
    RawInputData(ControlSet* controls, bool owned, const InputPoint& point)
        : _controls(controls), _owned(owned), _point(point) {}

    ControlSet* _controls;
    bool _owned;
    InputPoint _point;
};

}  // namespace Brannock::UI
