/*
 * Answers pointer-downs with sounds and a pooled effect, from one handler on the input manager's
 * event. Install defers Initialize until after the first scene, and Initialize subscribes the
 * handler. The subscription and the on/off flag sit in one state per host; turning feedback off
 * leaves the handler subscribed and makes it return early.
 */
#include "Scripts/Utility/GlobalEventHandlers.h"

#include <optional>

#include "Engine/Core/HostLocal.h"
#include "Engine/Host/Host.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "FxManager/FxManager.h"
#include "FxManager/PoolableFx.h"
#include "Scripts/Generated/Effects.h"
#include "Scripts/Generated/SoundsNames.h"
#include "Scripts/Sounds/AudiClipExtensions.h"
#include "Scripts/UI/Buttons/NiceUiButton.h"
#include "UIFramework/Manager/InputManager/InputManager.h"

namespace Geartide::Utility {

namespace {

struct State {
    bool enabled = true;
    // Holding a value also marks Initialize as done, so a second call subscribes nothing.
    std::optional<Engine::ScopedSubscription> down;
};
Engine::HostLocal<State> s_state;

bool IsTapFxLayer(int32_t layer) { return layer == 9 || layer == 11 || layer == 13; }

}  // namespace

bool GlobalEventHandlers::IsEnabled() { return s_state.Get().enabled; }

void GlobalEventHandlers::SetIsEnabled(bool enabled) { s_state.Get().enabled = enabled; }

void GlobalEventHandlers::Install(Engine::Host& host) {
    host.AddStartupHook(Engine::StartupPhase::AfterFirstScene, [] { Initialize(); });
}

void GlobalEventHandlers::Initialize() {
    State& state = s_state.Get();
    if (state.down) return;
    state.down.emplace(Brannock::UI::InputManager::BeforeProcessingEvents().Down.Subscribe(
        [](const Brannock::UI::RawInputData& input) { OnBeforeProcessingDown(input); }));
}

void GlobalEventHandlers::OnBeforeProcessingDown(const Brannock::UI::RawInputData& input) {
    const auto& controls = input.Controls();
    if (controls.Empty() || !IsEnabled()) return;
    // The first control alone decides the feedback; one that is not an engine component gets none.
    auto* component = dynamic_cast<Engine::Component*>(*controls.begin());
    if (!component) return;
    auto* button = dynamic_cast<UI::Buttons::NiceUiButton*>(component);
    // Comes before the layer check, so a standard button on, say, layer 5 still sounds but shows
    // no effect.
    if (button && !button->HasCustomSound())
        Extensions::AudiClipExtensions::PlaySound(static_cast<int32_t>(Brannock::SoundsNames::UI_Tap_Interaction));
    const int32_t layer = component->GetSceneObject()->Layer();
    if (!IsTapFxLayer(layer)) return;
    glm::vec3 position = input.Point().WorldPosition;
    position.z = TapFxDepth;
    PlayTapFx(layer, position);
    // A button with a custom sound gets this far too, and stays silent here.
    if (!button) Extensions::AudiClipExtensions::PlaySound(static_cast<int32_t>(Brannock::SoundsNames::UI_Tap_Empty));
}

void GlobalEventHandlers::PlayTapFx(int32_t layer, glm::vec3 position) {
    PoolableFx* fx = FxManager::Get(Effects::UI::TapPlain, nullptr);
    if (!fx) return;
    fx->GetTransform()->SetPosition(position);
    // Set on each use, because a flying-currency burst turns it off on the copies it takes.
    fx->AutoRelease = true;
    fx->SetLayer(layer);
    fx->Play();
}

}  // namespace Geartide::Utility
