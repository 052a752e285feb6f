#pragma once

#include <atomic>

namespace Engine {

// How the device reaches the internet, as the platform reports it.
enum class NetworkReachability {
    NotReachable = 0,
    ReachableViaCarrierDataNetwork = 1,
    ReachableViaLocalAreaNetwork = 2,
};

// The platform's connectivity query. Headless, the host (or a test) says what the device would
// report; the default is a local-area network. Readable from any thread: transfers on worker
// threads give up when the device goes offline.
class Network {
public:
    Network() = delete;

    static NetworkReachability InternetReachability() { return s_reachability.load(std::memory_order_relaxed); }
    static bool IsReachable() { return InternetReachability() != NetworkReachability::NotReachable; }
    static void SetInternetReachability(NetworkReachability reachability) {
        s_reachability.store(reachability, std::memory_order_relaxed);
    }

private:
    static inline std::atomic<NetworkReachability> s_reachability{NetworkReachability::ReachableViaLocalAreaNetwork};
};

}  // namespace Engine
