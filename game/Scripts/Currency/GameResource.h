#pragma once

#include <cstdint>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "Scripts/Currency/ICurrency.h"

namespace Geartide {

namespace Data::Codec {
template <class T>
struct SaveTable;
}

// An amount of a currency as a value: prices and rewards in configs, paid-in amounts in saves.
class GameResource : public ICurrency {
public:
    GameResource() = default;
    GameResource(int32_t amount, Geartide::Currency currency) : _currency(currency), _amount(amount) {}

    int32_t Amount() const override { return _amount; }
    Geartide::Currency Currency() const override { return _currency; }

    // The price text: the currency's inline sprite, a blank, the amount.
    std::string ToString() const;

    // A config asset's { "_currency": <name or number>, "_amount": <int> }.
    void FromJson(const nlohmann::json& json);

    bool operator==(const GameResource& other) const {
        return _currency == other._currency && _amount == other._amount;
    }

private:
    // Its save table (GameResourceSave.h) reads the members.
    friend struct Data::Codec::SaveTable<GameResource>;

    Geartide::Currency _currency = Geartide::Currency::Unknown;
    int32_t _amount = 0;
};

}  // namespace Geartide
