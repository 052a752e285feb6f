/*
 * Holds the modifier made from a bonus config. The derived types add no behaviour; they tell the
 * stats apart by type, so a controller accepts just its own.
 */
#pragma once

#include <memory>

#include "Scripts/Core/Stats/BaseStatModifier.h"
#include "Scripts/Core/Stats/BonusStatConfig.h"

namespace Geartide {

// One stat bonus turned into the modifier it puts on the player.
class BaseStatModel {
public:
    virtual ~BaseStatModel() = default;
    // Returns the same object on each call, which applying and later removing an effect rely on.
    const std::shared_ptr<BaseStatModifier>& Modifier() const { return _modifier; }

protected:
    explicit BaseStatModel(const BonusStatConfig& config);

private:
    std::shared_ptr<BaseStatModifier> _modifier;
};

class CTOIncomeStatModel : public BaseStatModel {
public:
    explicit CTOIncomeStatModel(const BonusStatConfig& config) : BaseStatModel(config) {}
};

class MovementSpeedStatModel : public BaseStatModel {
public:
    explicit MovementSpeedStatModel(const BonusStatConfig& config) : BaseStatModel(config) {}
};

}  // namespace Geartide
