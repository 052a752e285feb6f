#pragma once

#include <memory>

#include "Scripts/Skills/System/BaseSkillController.h"

// The five special skills, each a model (its effect size) and a controller (what it sets on the
// player character), named by their ability ids.
namespace Geartide::Skills {

// A skill's controller over its own model; what it sets is its model's.
template <class TModel>
class SpecialSkillController : public BaseSkillController {
public:
    explicit SpecialSkillController(std::unique_ptr<TModel> model) : BaseSkillController(std::move(model)) {}
    void ApplyEffect(MainCharacterController& character) override;
};

// Extra carry capacity: the integer part of the value.
class IncreaseAmountTransferedProductsSkillModel : public BaseSkillModel {
    using BaseSkillModel::BaseSkillModel;
};
// The tips bonus, a fraction.
class IncreasesTipRevenuePercentSkillModel : public BaseSkillModel {
    using BaseSkillModel::BaseSkillModel;
};
// The repair speed bonus, a fraction of the base work speed.
class IncreasesRepairSpeedPercentSkillModel : public BaseSkillModel {
    using BaseSkillModel::BaseSkillModel;
};
// The cash-collection zone's growth, a fraction of its size.
class IncreasesCollectionRadiusPercentSkillModel : public BaseSkillModel {
    using BaseSkillModel::BaseSkillModel;
};
// The repair zone's growth, a fraction of its size.
class IncreasesRepairRadiusPercentSkillModel : public BaseSkillModel {
    using BaseSkillModel::BaseSkillModel;
};

using IncreaseAmountTransferedProductsSkillController =
    SpecialSkillController<IncreaseAmountTransferedProductsSkillModel>;
using IncreasesTipRevenuePercentSkillController = SpecialSkillController<IncreasesTipRevenuePercentSkillModel>;
using IncreasesRepairSpeedPercentSkillController = SpecialSkillController<IncreasesRepairSpeedPercentSkillModel>;
using IncreasesCollectionRadiusPercentSkillController =
    SpecialSkillController<IncreasesCollectionRadiusPercentSkillModel>;
using IncreasesRepairRadiusPercentSkillController = SpecialSkillController<IncreasesRepairRadiusPercentSkillModel>;

template <>
void IncreaseAmountTransferedProductsSkillController::ApplyEffect(MainCharacterController& character);
template <>
void IncreasesTipRevenuePercentSkillController::ApplyEffect(MainCharacterController& character);
template <>
void IncreasesRepairSpeedPercentSkillController::ApplyEffect(MainCharacterController& character);
template <>
void IncreasesCollectionRadiusPercentSkillController::ApplyEffect(MainCharacterController& character);
template <>
void IncreasesRepairRadiusPercentSkillController::ApplyEffect(MainCharacterController& character);

}  // namespace Geartide::Skills
