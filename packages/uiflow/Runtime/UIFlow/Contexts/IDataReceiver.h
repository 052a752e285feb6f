#pragma once

namespace Brannock::UIFlow {

// A view that takes the data its window was opened with; set on every prepare.
template <class T>
class IDataReceiver {
public:
    virtual ~IDataReceiver() = default;
    virtual void SetData(T data) = 0;
};

}  // namespace Brannock::UIFlow
