#pragma once

namespace Brannock::UIFlow {

// A view that answers its opener: the result is read once, when its window has closed.
template <class TResult>
class IDataSender {
public:
    virtual ~IDataSender() = default;
    virtual TResult Result() const = 0;
};

}  // namespace Brannock::UIFlow
