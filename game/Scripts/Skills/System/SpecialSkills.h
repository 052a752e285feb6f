#pragma once

#include <memory>

#include "Scripts/Skills/System/BaseSkillController.h"

// The five special skills, each a model (its effect size) and a controller (what it sets on the
// player character). Named by their ability ids.
namespace Geartide::Skills {

// Extra carry capacity: the integer part of the value.
class IncreaseAmountTransferedProductsSkillModel : public BaseSkillModel {
    using BaseSkillModel::BaseSkillModel;
};
class IncreaseAmountTransferedProductsSkillController : public BaseSkillController {
public:
    explicit IncreaseAmountTransferedProductsSkillController(std::unique_ptr<IncreaseAmountTransferedProductsSkillModel> model)
        : BaseSkillController(std::move(model)) {}
    void ApplyEffect(MainCharacterController& character) override;
};

// The tips bonus, a fraction.
class IncreasesTipRevenuePercentSkillModel : public BaseSkillModel {
    using BaseSkillModel::BaseSkillModel;
};
class IncreasesTipRevenuePercentSkillController : public BaseSkillController {
public:
    explicit IncreasesTipRevenuePercentSkillController(std::unique_ptr<IncreasesTipRevenuePercentSkillModel> model)
        : BaseSkillController(std::move(model)) {}
    void ApplyEffect(MainCharacterController& character) override;
};

// The repair speed bonus, a fraction of the base work speed.
class IncreasesRepairSpeedPercentSkillModel : public BaseSkillModel {
    using BaseSkillModel::BaseSkillModel;
};
class IncreasesRepairSpeedPercentSkillController : public BaseSkillController {
public:
    explicit IncreasesRepairSpeedPercentSkillController(std::unique_ptr<IncreasesRepairSpeedPercentSkillModel> model)
        : BaseSkillController(std::move(model)) {}
    void ApplyEffect(MainCharacterController& character) override;
};

// The cash-collection zone's growth, a fraction of its size.
class IncreasesCollectionRadiusPercentSkillModel : public BaseSkillModel {
    using BaseSkillModel::BaseSkillModel;
};
class IncreasesCollectionRadiusPercentSkillController : public BaseSkillController {
public:
    explicit IncreasesCollectionRadiusPercentSkillController(std::unique_ptr<IncreasesCollectionRadiusPercentSkillModel> model)
        : BaseSkillController(std::move(model)) {}
    void ApplyEffect(MainCharacterController& character) override;
};

// The repair zone's growth, a fraction of its size.
class IncreasesRepairRadiusPercentSkillModel : public BaseSkillModel {
    using BaseSkillModel::BaseSkillModel;
};
class IncreasesRepairRadiusPercentSkillController : public BaseSkillController {
public:
    explicit IncreasesRepairRadiusPercentSkillController(std::unique_ptr<IncreasesRepairRadiusPercentSkillModel> model)
        : BaseSkillController(std::move(model)) {}
    void ApplyEffect(MainCharacterController& character) override;
};

}  // namespace Geartide::Skills
