#pragma once

#include <string>
#include <utility>
#include <vector>

#include "Engine/Physics/SphereCollider.h"
#include "Engine/Scene/SceneObject.h"
#include "Scripts/Core/Character/CharacterCarryController.h"
#include "support/CharacterTestSupport.h"

namespace CarrierTests {

// The player's stack, standing still or walking as the test says.
class PlayerStack : public Geartide::CharacterCarryController {
    ENGINE_COMPONENT(PlayerStack)
public:
    PlayerStack() = default;
    PlayerStack(const PlayerStack&) = default;
    bool CanStartProgress() const override { return still; }
    bool still = true;
};

// Carriers with a body for the detectors and items with their views, over the character content.
class CarrierTest : public CharacterTests::CharacterContentTest {
protected:
    template <class Stack>
    Stack* AddCarrier(const std::string& name, int capacity, std::vector<Geartide::CarriableType> items = {}) {
        auto* o = Engine::SceneObject::Create(name);
        o->AddComponent<Engine::SphereCollider>();
        auto* stack = o->AddComponent<Stack>();
        stack->Init(capacity);
        stack->SetContainer(o);
        for (Geartide::CarriableType type : items) stack->Add(MakeItem(type));
        return stack;
    }
    Geartide::AssistantCarryController* AddKeeper(const std::string& name, int capacity,
                                                  std::vector<Geartide::CarriableType> items = {}) {
        return AddCarrier<Geartide::AssistantCarryController>(name, capacity, std::move(items));
    }
};

}  // namespace CarrierTests
