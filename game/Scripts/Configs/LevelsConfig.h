#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "Scripts/Configs/LoadableConfig.h"
#include "Scripts/Currency/GameResource.h"

namespace Geartide::Configs {

namespace GlobalLevel {
enum class ContentType : int32_t { None = 0, Vehicle = 1, Design = 2, Area = 3, Character = 4 };
}  // namespace GlobalLevel

// A piece of content that a level opens.
class ContentModel {
public:
    ContentModel() = default;
    ContentModel(GlobalLevel::ContentType type, std::string name) : _type(type), _name(std::move(name)) {}
    bool operator==(const ContentModel& other) const = default;

    GlobalLevel::ContentType Type() const { return _type; }
    const std::string& Name() const { return _name; }
    void FromJson(const nlohmann::json& json);

private:
    GlobalLevel::ContentType _type = GlobalLevel::ContentType::None;
    std::string _name;
};

// One player level: the total experience that reaches it, its rewards and what it opens.
class LevelConfig {
public:
    int32_t RequiredExp() const { return _requiredExp; }
    const std::vector<GameResource>& Currencies() const { return _currencies; }
    const std::vector<ContentModel>& NewContents() const { return _newContents; }
    void FromJson(const nlohmann::json& json);

private:
    int32_t _requiredExp = 0;
    std::vector<GameResource> _currencies;
    std::vector<ContentModel> _newContents;
};

// The player levels in level order.
class LevelsConfig : public LoadableConfig {
public:
    const std::vector<LevelConfig>& LevelConfigs() const { return _levelConfigs; }
    void FromJson(const nlohmann::json& json) override;

private:
    std::vector<LevelConfig> _levelConfigs;
};

}  // namespace Geartide::Configs
