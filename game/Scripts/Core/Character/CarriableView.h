#pragma once

#include <cstdint>

#include <glm/vec3.hpp>

#include "World/SceneActor.h"

namespace Geartide {

// The loaded model of a carried item: its extent and its three sounds.
class CarriableView : public Brannock::SceneActor {
    ENGINE_COMPONENT(CarriableView)

public:
    CarriableView() = default;
    CarriableView(const CarriableView& other) = default;

    // The item's extent; y is its height in a stack.
    const glm::vec3& Size() const { return _size; }
    void SetSize(const glm::vec3& size) { _size = size; }

    // Each plays its sound once where the view is now.
    void OnCarry();
    void OnLoad();
    void OnDropped();

    // Fields: _size, _carrySound, _loadSound, _dropSound (sound ids).
    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) override;

private:
    void Play(std::int32_t sound);

    glm::vec3 _size{0, 0, 0};
    std::int32_t _carrySound = 0;
    std::int32_t _loadSound = 0;
    std::int32_t _dropSound = 0;
};

}  // namespace Geartide
