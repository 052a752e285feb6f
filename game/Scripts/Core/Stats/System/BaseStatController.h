/*
 * Wraps a stat model in a world actor that can put its modifier on a character and take it off.
 * The base class owns the model, and each derived class chooses the character value it acts on.
 */
#pragma once

#include <memory>

#include "Scripts/Core/Stats/System/BaseStatModel.h"
#include "Scripts/Core/Stats/System/IStat.h"
#include "World/Actor.h"

namespace Geartide {

class BaseStatController : public Brannock::Actor, public IStat {
public:
    // Dereferenced without a check, so a controller must be built with a model.
    const BaseStatModel& StatModel() const { return *_model; }

protected:
    explicit BaseStatController(std::unique_ptr<BaseStatModel> model) : _model(std::move(model)) {}

private:
    std::unique_ptr<BaseStatModel> _model;
};

// Puts its modifier on the income factor.
class CTOIncomeStatController : public BaseStatController {
public:
    // Asks for its own model type, so pairing it with another stat's model fails to compile.
    explicit CTOIncomeStatController(std::unique_ptr<CTOIncomeStatModel> model) : BaseStatController(std::move(model)) {}
    void ApplyEffect(MainCharacterController& character) override;
    void RemoveEffect(MainCharacterController& character) override;
};

// Puts its modifier on the movement speed.
class MovementSpeedStatController : public BaseStatController {
public:
    explicit MovementSpeedStatController(std::unique_ptr<MovementSpeedStatModel> model)
        : BaseStatController(std::move(model)) {}
    void ApplyEffect(MainCharacterController& character) override;
    void RemoveEffect(MainCharacterController& character) override;
};

}  // namespace Geartide
