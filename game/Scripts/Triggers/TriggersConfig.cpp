/*
 * Fills the trigger tables and their entries from JSON, under keys spelled like the private
 * members. TriggersConfig reads the tables; a derived entry lets BaseTriggerConfig read the shared
 * part and then adds its own fields. The enumerations are registered before any table is read.
 */
#include "Scripts/Triggers/TriggersConfig.h"

#include <nlohmann/json.hpp>

#include "Scripts/Configs/ConfigReading.h"
#include "Scripts/Triggers/TriggerTypes.h"

namespace Geartide::Triggers {

using Configs::ConfigReading;

void TriggerParams::FromJson(const nlohmann::json& json) {
    ConfigReading::ExpectObject(json, "trigger params");
    // Comes before the read of the enum field below, and is repeated here so that params can also
    // be read without a TriggersConfig around them.
    RegisterTriggerTypes();
    ConfigReading::Read(json, "_unlockType", _unlockType);
    ConfigReading::Read(json, "_eventParams", _eventParams);
    ConfigReading::Read(json, "_requiredContent", _requiredContent);
}

void BaseTriggerConfig::FromJson(const nlohmann::json& json) {
    ConfigReading::ExpectObject(json, "a trigger config");
    ConfigReading::Read(json, "_id", _id);
    ConfigReading::Read(json, "_isEnabled", _isEnabled);
    ConfigReading::Read(json, "_triggerParams", _triggerParams);
}

void FeatureTriggerConfig::FromJson(const nlohmann::json& json) {
    BaseTriggerConfig::FromJson(json);
    ConfigReading::Read(json, "_needPreview", _needPreview);
}

void ViewTriggerConfig::FromJson(const nlohmann::json& json) {
    BaseTriggerConfig::FromJson(json);
    ConfigReading::Read(json, "_viewType", _viewType);
    ConfigReading::Read(json, "_loadType", _loadType);
    ConfigReading::Read(json, "_isRequired", _isRequired);
}

void TriggersConfig::FromJson(const nlohmann::json& json) {
    ConfigReading::ExpectObject(json, "the triggers config");
    // Covers _viewType and _loadType too, which ViewTriggerConfig reads without registering their
    // enumerations itself.
    RegisterTriggerTypes();
    ConfigReading::Read(json, "_featureTriggers", _featureTriggers);
    ConfigReading::Read(json, "_rateusTriggers", _rateusTriggers);
    ConfigReading::Read(json, "_viewTriggers", _viewTriggers);
}

const FeatureTriggerConfig* TriggersConfig::FindFeature(const std::string& featureName) const {
    // The key is tested first so that Item is asked only for an entry that exists. The pointer
    // leads into the table, so it must not outlive this config.
    return _featureTriggers.ContainsKey(featureName) ? &_featureTriggers.Item(featureName) : nullptr;
}

const ViewTriggerConfig* TriggersConfig::FindView(const std::string& viewName) const {
    return _viewTriggers.ContainsKey(viewName) ? &_viewTriggers.Item(viewName) : nullptr;
}

}  // namespace Geartide::Triggers
