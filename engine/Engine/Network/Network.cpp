#include "Engine/Network/Network.h"

#include "Engine/Core/HostLocal.h"

namespace Engine {
namespace {
// Lives as long as the run that changed the setting, and puts the default back when it ends.
struct RestoreDefault {
    std::atomic<NetworkReachability>* value = nullptr;
    NetworkReachability fallback{};
    ~RestoreDefault() {
        if (value) value->store(fallback, std::memory_order_relaxed);
    }
};
}  // namespace

void Network::SetInternetReachability(NetworkReachability reachability) {
    static HostLocal<RestoreDefault> restore;
    RestoreDefault& r = restore.Get();
    r.value = &s_reachability;
    r.fallback = Default;
    s_reachability.store(reachability, std::memory_order_relaxed);
}

}  // namespace Engine
