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
// report; the default is a local-area network, and a setting lasts until the host that made it
// ends. Readable from any thread: transfers on worker threads give up when the device goes offline.
class Network {
public:
    Network() = delete;

    static NetworkReachability InternetReachability() { return s_reachability.load(std::memory_order_relaxed); }
    static bool IsReachable() { return InternetReachability() != NetworkReachability::NotReachable; }
    // Main thread.
    static void SetInternetReachability(NetworkReachability reachability);

private:
    static constexpr NetworkReachability Default = NetworkReachability::ReachableViaLocalAreaNetwork;
    // An atomic of its own rather than per-run state, so that workers read it without the host.
    static inline std::atomic<NetworkReachability> s_reachability{Default};
};

}  // namespace Engine
