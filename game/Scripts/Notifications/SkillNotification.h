#pragma once

#include <memory>

#include "Engine/Async/Task.h"
#include "Engine/Core/Event.h"
#include "Scripts/Notifications/BaseItemNotification.h"
#include "Scripts/Notifications/FeatureUnlockListener.h"
#include "Scripts/Triggers/FeatureNames.h"

namespace Geartide::Core::Configs::Abilities {
class AbilitiesConfig;
}
namespace Geartide::Data {
class PlayerDataManager;
}
namespace Geartide::Skills {
class AbilitiesDataManager;
}

namespace Geartide::Notifications {

// 1 while the skills feature is ready and the player's experience tokens pay for the next skill
// level, else 0. Its constructor starts loading the skills config and follows the wallet and the
// bought levels once it is there; until then, or when the load fails (logged), it stays 0.
class SkillNotification final : public BaseItemNotification {
public:
    static constexpr const char* FeatureName = Triggers::FeatureNames::Skills;

    SkillNotification();
    ~SkillNotification() override;

    // Done once the config has been loaded and the counter follows its sources.
    const Engine::Task<void>& Setup() const { return _setup; }

protected:
    void Subscribe() override;
    void Recalculate() override;

private:
    static Engine::Task<void> RunSetup(SkillNotification* self, std::weak_ptr<bool> alive);

    Data::PlayerDataManager* _playerData = nullptr;
    Skills::AbilitiesDataManager* _abilitiesData = nullptr;
    std::shared_ptr<const Core::Configs::Abilities::AbilitiesConfig> _abilitiesConfig;
    FeatureUnlockListener _unlock;
    Engine::ScopedSubscription _currencyChanged;
    Engine::ScopedSubscription _abilityUpgraded;
    // Lets the set-up know this counter is still there when its load ends.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    Engine::Task<void> _setup;
};

}  // namespace Geartide::Notifications
