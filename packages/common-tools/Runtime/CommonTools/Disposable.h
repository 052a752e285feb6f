#pragma once

#include <memory>
#include <mutex>
#include <string>

#include "IDisposable.h"

namespace Vantor::Common {

// Dispose-once base: OnDispose runs at most once, whichever thread calls Dispose.
class Disposable : public IDisposable {
public:
    class EmptyDisposable;

    Disposable(const Disposable&) = delete;
    Disposable& operator=(const Disposable&) = delete;
    ~Disposable() override = default;

    // The first call runs OnDispose and passes on its error; later calls do nothing.
    void Dispose() override;

    // A shared disposable that does nothing.
    static const std::shared_ptr<IDisposable>& Empty();

protected:
    Disposable() = default;
    virtual void OnDispose() = 0;

private:
    // Recursive like a monitor: OnDispose may reach Dispose again on the same thread.
    std::recursive_mutex _lock;
    bool _disposed = false;
};

// Has no members: every instance equals every other.
class Disposable::EmptyDisposable final : public IDisposable {
public:
    void Dispose() override {}
    std::string ToString() const { return "EmptyDisposable { }"; }
    bool operator==(const EmptyDisposable&) const { return true; }
};

}  // namespace Vantor::Common
