#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "EngineExtensions/Collections/SerializedDictionary.h"
#include "Scripts/Configs/LoadableConfig.h"
#include "Scripts/Triggers/TriggerEventParams.h"
#include "Scripts/Triggers/UnlockType.h"
#include "Scripts/Triggers/ViewTypes.h"

namespace Geartide::Triggers {

// The conditions of one entry and how they combine, with the remote views it needs first (keys
// of the view-trigger table).
class TriggerParams {
public:
    void FromJson(const nlohmann::json& json);

    Triggers::UnlockType UnlockType() const { return _unlockType; }
    const std::vector<TriggerEventParams>& EventParams() const { return _eventParams; }
    const std::vector<std::string>& RequiredContent() const { return _requiredContent; }

private:
    Triggers::UnlockType _unlockType = Triggers::UnlockType::None;
    std::vector<TriggerEventParams> _eventParams;
    std::vector<std::string> _requiredContent;
};

class BaseTriggerConfig {
public:
    virtual ~BaseTriggerConfig() = default;
    virtual void FromJson(const nlohmann::json& json);

    const std::string& Id() const { return _id; }
    bool IsEnabled() const { return _isEnabled; }
    const Triggers::TriggerParams& TriggerParams() const { return _triggerParams; }

private:
    std::string _id;
    bool _isEnabled = false;
    Triggers::TriggerParams _triggerParams;
};

// A feature's conditions; with a preview, a feature its conditions unlocked is ready only once it
// has been shown.
class FeatureTriggerConfig : public BaseTriggerConfig {
public:
    void FromJson(const nlohmann::json& json) override;
    bool NeedPreview() const { return _needPreview; }

private:
    bool _needPreview = false;
};

// The conditions under which the game may ask for a store rating.
class RateUsTriggerConfig : public BaseTriggerConfig {};

// A view that may be downloaded on demand, with the conditions under which to fetch it.
class ViewTriggerConfig : public BaseTriggerConfig {
public:
    void FromJson(const nlohmann::json& json) override;
    Triggers::ViewType ViewType() const { return _viewType; }
    ViewLoadType LoadType() const { return _loadType; }
    bool IsRequired() const { return _isRequired; }

private:
    Triggers::ViewType _viewType = Triggers::ViewType::Page;
    ViewLoadType _loadType = ViewLoadType::BuiltIn;
    bool _isRequired = false;
};

// The unlock conditions of the features, the rating prompt and the remote views, each table by
// name in the asset's order.
class TriggersConfig : public Configs::LoadableConfig {
public:
    template <class V>
    using Table = Brannock::SerializedDictionary<std::string, V>;

    void FromJson(const nlohmann::json& json) override;

    const Table<FeatureTriggerConfig>& FeatureTriggers() const { return _featureTriggers; }
    const Table<RateUsTriggerConfig>& RateUsTriggers() const { return _rateusTriggers; }
    const Table<ViewTriggerConfig>& ViewTriggers() const { return _viewTriggers; }

    // The entry of the name; null when there is none.
    const FeatureTriggerConfig* FindFeature(const std::string& featureName) const;
    const ViewTriggerConfig* FindView(const std::string& viewName) const;

private:
    Table<FeatureTriggerConfig> _featureTriggers;
    Table<RateUsTriggerConfig> _rateusTriggers;
    Table<ViewTriggerConfig> _viewTriggers;
};

}  // namespace Geartide::Triggers
