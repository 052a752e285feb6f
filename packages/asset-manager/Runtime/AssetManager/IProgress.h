#pragma once

namespace Brannock {

// Anything that takes progress reports.
template <class T>
class IProgress {
public:
    virtual ~IProgress() = default;
    virtual void Report(T value) = 0;
};

}  // namespace Brannock
