#pragma once

#include <memory>

#include "Scripts/Skills/System/BaseSkillModel.h"
#include "Scripts/Skills/System/ISkill.h"
#include "World/Actor.h"

namespace Geartide::Skills {

// A special skill as an actor of the world, over its model.
class BaseSkillController : public Brannock::Actor, public ISkill {
public:
    explicit BaseSkillController(std::unique_ptr<BaseSkillModel> model) : _skillModel(std::move(model)) {}

    const BaseSkillModel& SkillModel() const { return *_skillModel; }

private:
    std::unique_ptr<BaseSkillModel> _skillModel;
};

}  // namespace Geartide::Skills
