#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

namespace Geartide::Triggers {

// One unlock condition as configured: the kind of trigger by its event-type text and up to three
// parameters whose meaning depends on the kind.
struct TriggerEventParams {
    std::string EventType;
    std::string Param1;
    std::string Param2;
    std::string Param3;

    // { "EventType", "Param1", "Param2", "Param3" }; a missing member stays empty.
    void FromJson(const nlohmann::json& json);
};

}  // namespace Geartide::Triggers
