#pragma once

#include <string>

#include "Scripts/Currency/GameResource.h"
#include "Scripts/Shop/Data/Product.h"

namespace Geartide::Shop {

// A gem pack: the wallet receives its resource, counted up on the top bar.
class CurrencyProduct : public Product {
public:
    // The key of the pack's picture in the purchase view config.
    const std::string& SpriteName() const { return _spriteName; }
    const GameResource& Resource() const { return _resource; }

    void ApplyPurchase() override;
    void FromJson(const nlohmann::json& json) override;

private:
    std::string _spriteName;
    GameResource _resource;
};

}  // namespace Geartide::Shop
