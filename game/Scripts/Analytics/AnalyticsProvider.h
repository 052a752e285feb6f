#pragma once

#include <string>

#include "Scripts/Analytics/IAnalyticsProvider.h"

namespace Geartide::Analytics {

// The common part of the back ends: the switch "_enabled" of the config entry, on by default.
class AnalyticsProvider : public IAnalyticsProvider {
public:
    bool Enabled() const override { return _enabled; }
    void ReadFields(const nlohmann::json& fields) override;

    // The revenue events' price: the store's localized amount in the invariant culture, every
    // comma a full stop, whatever the device's language.
    static std::string PriceText(double localizedPrice);
    // The product's kind by its member name.
    static std::string InAppTypeText(const Shop::Product& product);

private:
    bool _enabled = true;
};

}  // namespace Geartide::Analytics
