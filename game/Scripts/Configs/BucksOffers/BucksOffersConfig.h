#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Scripts/Configs/LoadableConfig.h"

namespace Geartide::Core::Configs::BucksOffers {

enum class BucksOfferType : int32_t { None = 0, Case = 1 };

class BucksOfferConfig {
public:
    // The type's name.
    std::string Name;

    BucksOfferType Type() const { return _type; }
    bool IsEnabled() const { return _isEnabled; }
    void FromJson(const nlohmann::json& json);

private:
    BucksOfferType _type = BucksOfferType::None;
    bool _isEnabled = false;
};

// A multiplier for a range of opened bays, both ends included.
class BucksMultiplierConfig {
public:
    int32_t MinRoom() const { return _minRoom; }
    int32_t MaxRoom() const { return _maxRoom; }
    float Multiplier() const { return _multiplier; }
    void FromJson(const nlohmann::json& json);

private:
    int32_t _minRoom = 0;
    int32_t _maxRoom = 0;
    float _multiplier = 0;
};

// The multiplier rows of one location.
class BucksMultipliersConfig {
public:
    const std::string& Id() const { return _id; }
    const std::vector<BucksMultiplierConfig>& Multipliers() const { return _multipliers; }
    // The first row whose range holds the count; 1 when none does.
    float GetMultiplier(int32_t openedBoxes) const;
    void FromJson(const nlohmann::json& json);

private:
    std::string _id;
    std::vector<BucksMultiplierConfig> _multipliers;
};

class BucksOffersConfig : public Geartide::Configs::LoadableConfig {
public:
    void FromJson(const nlohmann::json& json) override;

    int32_t OffersCount() const { return static_cast<int32_t>(_offers.size()); }
    const std::vector<BucksOfferConfig>& Offers() const { return _offers; }
    // The first enabled offer at the index or after it; none when there is none.
    const BucksOfferConfig* GetBucksOffer(int32_t index) const;
    // The first table whose id equals the id exactly, or none.
    const BucksMultipliersConfig* GetMultipliersForLocation(const std::string& id) const;

private:
    std::vector<BucksOfferConfig> _offers;
    std::vector<BucksMultipliersConfig> _multipliersArray;
};

}  // namespace Geartide::Core::Configs::BucksOffers
