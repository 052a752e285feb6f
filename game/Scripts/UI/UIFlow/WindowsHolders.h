#pragma once

#include <cstdint>
#include <optional>

#include "Engine/Core/Ref.h"
#include "Engine/Scene/Behaviour.h"
#include "UIFramework/Recycler/Blocker.h"

namespace Engine {
class RectTransform;
}

namespace Geartide {

class WindowsHolder;

// The scene's holders of the three window layers. When created it becomes Instance and binds the
// page, popup and message-box managers to their holders, in that order.
// Fields: _pageHolder, _popupHolder, _messageHolder (WindowsHolder), _uiScaler (RectTransform).
class WindowsHolders : public Engine::Behaviour {
    ENGINE_COMPONENT(WindowsHolders)

public:
    WindowsHolders() = default;
    WindowsHolders(const WindowsHolders& other) = default;
    ~WindowsHolders() override;

    // Null before the holders' scene started, and once it is gone.
    static WindowsHolders* Instance();
    // The screen-scaled UI root: the parent of full-screen blockers, floating messages, the top bar.
    Engine::RectTransform* UIScalerTransform() const { return _uiScaler.Get(); }
    // Blocks input on a layer over the whole UI for as long as `blocker` holds it; without the holders
    // (no UI scene yet) nothing is blocked.
    static void BlockInput(std::optional<Brannock::UI::Blocker::Scope>& blocker, int32_t layer);

    void Awake() override;
    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) override;
    void RemapReferences(const Engine::ReferenceMap& map) override;

private:
    Engine::Ref<WindowsHolder> _pageHolder;
    Engine::Ref<WindowsHolder> _popupHolder;
    Engine::Ref<WindowsHolder> _messageHolder;
    Engine::Ref<Engine::RectTransform> _uiScaler;
};

}  // namespace Geartide
