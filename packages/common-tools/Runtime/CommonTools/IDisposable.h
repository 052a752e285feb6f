#pragma once

namespace Vantor::Common {

// The disposable contract: Dispose releases what the object holds.
class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

}  // namespace Vantor::Common
