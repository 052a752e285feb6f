#pragma once

#include <set>
#include <string>

#include "Engine/Core/Event.h"
#include "Scripts/Services/Service.h"
#include "Scripts/Triggers/IFeatureUnlocks.h"

namespace TestSupport {

// The feature gate as a test drives it: Unlock makes a feature ready, or only unlocked while it
// waits for its preview; Receive then makes it ready. Each raises its event as the service does.
class FeatureGateDouble : public Geartide::Tools::Service, public Geartide::Triggers::IFeatureUnlocks {
public:
    Engine::Task<void> OnRegistered(Brannock::Progresses&) override { co_return; }
    bool IsFeatureReady(const std::string& name) override { return unlocked.contains(name) && !unreceived.contains(name); }
    bool IsFeatureReceived(const std::string& name) override { return !unreceived.contains(name); }
    Engine::Event<const std::string&>& FeatureUnlocked() override { return unlockedEvent; }
    Engine::Event<const std::string&>& FeatureReceived() override { return receivedEvent; }

    void Unlock(const std::string& name, bool needPreview = false) {
        unlocked.insert(name);
        if (needPreview) unreceived.insert(name);
        unlockedEvent.Raise(name);
    }
    void Receive(const std::string& name) {
        if (unreceived.erase(name) == 0) return;
        receivedEvent.Raise(name);
    }

    std::set<std::string> unlocked;
    std::set<std::string> unreceived;
    Engine::Event<const std::string&> unlockedEvent;
    Engine::Event<const std::string&> receivedEvent;
};

}  // namespace TestSupport
