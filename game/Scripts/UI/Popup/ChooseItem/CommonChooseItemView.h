#pragma once

#include <map>
#include <memory>

#include <glm/vec2.hpp>

#include "Scripts/UI/Popup/ChooseItem/BaseChooseItemView.h"

namespace Geartide::UI::ChooseItem {

enum class StateType { None = 0, Selected = 1, Unselected = 2 };

// A common look's card, taken for free. Its preview swaps the background to the selected sprite
// and enlarges the background by the size multiplier; off, it is back to the size remembered at
// creation. Fields: the base's, _backgrounds (state name to sprite), _sizeMultiplier.
class CommonChooseItemView : public BaseChooseItemView {
    ENGINE_COMPONENT(CommonChooseItemView)

public:
    CommonChooseItemView() = default;
    CommonChooseItemView(const CommonChooseItemView& other) = default;
    ~CommonChooseItemView() override;

    std::string Postfix() const override { return "Common"; }
    void Preview(bool value) override;
    const glm::vec2& InitialSize() const { return _initialSize; }
    const glm::vec2& SizeMultiplier() const { return _sizeMultiplier; }

    void OnCreated() override;

    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) override;

private:
    std::map<StateType, std::shared_ptr<Engine::Sprite>> _backgrounds;
    glm::vec2 _initialSize{0};
    glm::vec2 _sizeMultiplier{1.032f, 1.01f};
};

}  // namespace Geartide::UI::ChooseItem
