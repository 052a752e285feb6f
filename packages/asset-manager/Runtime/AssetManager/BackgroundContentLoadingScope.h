#pragma once

#include <cstdint>
#include <set>

namespace Brannock::AssetManagement {

// Open while content is fetched in the foreground. Opening one with cancel on stops the
// background downloader; closing the last open scope starts it again.
class BackgroundContentLoadingScope {
public:
    explicit BackgroundContentLoadingScope(bool cancel);
    BackgroundContentLoadingScope(const BackgroundContentLoadingScope&) = delete;
    BackgroundContentLoadingScope& operator=(const BackgroundContentLoadingScope&) = delete;
    ~BackgroundContentLoadingScope() { Dispose(); }

    void Dispose();

    // The ids of the scopes open now.
    static const std::set<int64_t>& Counts();

private:
    int64_t _count;
    bool _disposed = false;
    static inline int64_t _globalCounter = 0;
};

}  // namespace Brannock::AssetManagement
