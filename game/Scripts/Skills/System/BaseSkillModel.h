#pragma once

namespace Geartide::Skills {

// A special skill's effect size, as its level's bonus gives it.
class BaseSkillModel {
public:
    explicit BaseSkillModel(float value) : Value(value) {}
    virtual ~BaseSkillModel() = default;

    float Value = 0;
};

}  // namespace Geartide::Skills
