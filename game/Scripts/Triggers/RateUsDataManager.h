#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "Scripts/Data/Codec/Members.h"
#include "Scripts/Data/DataManagers/BaseDataManager.h"
#include "Scripts/Triggers/IFeatureFactory.h"
#include "Scripts/Triggers/TriggerList.h"

namespace Geartide::Triggers {

class TriggersConfig;

// A rating prompt whose conditions are met and which waits for a later local day.
struct NextDayRateUsTriggersData {
    std::string Id;
    int64_t StartTime = 0;  // Unix seconds when the conditions were met

    static constexpr auto SaveMembers() {
        using namespace Data::Codec;
        return Members<NextDayRateUsTriggersData>(Member(1, &NextDayRateUsTriggersData::Id),
                                                  Member(2, &NextDayRateUsTriggersData::StartTime));
    }
};

struct RateUsData {
    std::vector<std::string> FiredIds;
    std::vector<NextDayRateUsTriggersData> NextDayTriggers;
    // Ids found met already at a start: they give no prompt.
    std::vector<std::string> DisabledTriggers;
    bool IsRateUsConfirmed = false;

    static constexpr auto SaveMembers() {
        using namespace Data::Codec;
        return Members<RateUsData>(Member(1, &RateUsData::FiredIds), Member(2, &RateUsData::NextDayTriggers),
                                   Member(3, &RateUsData::DisabledTriggers),
                                   Member(4, &RateUsData::IsRateUsConfirmed));
    }
};

// Decides when the game may ask for a store rating: an entry of the config whose conditions are
// met during play is recorded as fired and makes a prompt available; one found met at a start
// does not. The player's confirmation is asked anew in every run.
class RateUsDataManager : public Data::DataManagers::BaseDataManager<RateUsDataManager, RateUsData> {
public:
    static constexpr const char* ConfirmationKey = "RateUsConfirmationKey";

    RateUsDataManager() = default;
    ~RateUsDataManager() override;

    // The factory and the config must outlive the manager.
    void Init(IFeatureFactory& factory, const TriggersConfig& triggersConfig);

    // Some entry fired during a run.
    bool IsShowAvailable();
    void OnRateUsConfirmed();
    bool IsRateUsConfirmed() const;
    void SetIsRateUsConfirmed(bool value);
    // Records a fired id once; shouldLog changes nothing.
    void RunTrigger(const std::string& id, bool shouldLog);

private:
    void OnTriggerFired(const std::string& id);
    void RecordMetAtStart(const std::string& id);
    void DisposeTriggers();

    std::unordered_map<std::string, TriggerList> _triggers;
    const TriggersConfig* _triggersConfig = nullptr;
};

}  // namespace Geartide::Triggers
