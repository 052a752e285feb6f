#pragma once

#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Engine/Host/Host.h"

namespace TestSupport {

// The guid of a shipped asset, found by its address in the host's catalog.
inline std::string ShippedAssetGuid(const Engine::Host& host, const std::string& address) {
    std::ifstream file(host.ContentPath() / "RemoteContent" / "Catalog.json");
    const nlohmann::json catalog = nlohmann::json::parse(file);
    for (const auto& asset : catalog.at("assets"))
        if (asset.value("address", "") == address) return asset.at("guid").get<std::string>();
    throw std::runtime_error("no asset at " + address);
}

struct LookEntry {
    int viewId;
    bool isMale;
    std::string guid;
};

// A views config over the looks, with the shipped male and female controllers.
inline nlohmann::json SkinsViewConfigJson(const std::vector<LookEntry>& looks) {
    nlohmann::json views = nlohmann::json::array();
    for (const auto& look : looks)
        views.push_back({{"Key", look.viewId}, {"Value", {{"_isMale", look.isMale}, {"_assetReference", look.guid}}}});
    return {{"_viewConfigs", {{"_dictionary", views}}},
            {"_maleController", "Animation/MaleCharacterController"},
            {"_femaleController", "Animation/FemaleCharacterController"}};
}

}  // namespace TestSupport
