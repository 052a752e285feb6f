#pragma once

#include <string>

#include "Engine/Core/Debug.h"
#include "EngineExtensions/Screen/ScreenUtility.h"
#include "UIFramework/Configs/RectSettings.h"
#include "UIFramework/Element/Element.h"
#include "UIFramework/Recycler/Recycler.h"
#include "UIFramework/UIFrameworkTypes.h"
#include "UiFixture.h"
#include "support/TypeRegistration.h"

namespace UiScreenTests {

using namespace UiTests;

// A 1080 × 1920 screen with the input manager, the recycler's start-up hook and the screen
// watcher installed before boot; the recycler and rect settings are read from `content`
// (the game's own content unless a test gives other).
class ScreenFixture : public TestSupport::EngineTest {
protected:
    explicit ScreenFixture(Engine::HostOptions options = Engine::TestHost::DefaultOptions())
        : EngineTest(std::move(options)) {
        Engine::Screen::SetResolution(1080, 1920);
        TestSupport::RegisterTypes(&UI::RegisterTypes);
        UI::InputManager::Install(host);
        Brannock::ScreenUtility::Install(host);
        UI::Recycler::Install(host);
        host.BootEmpty();
        Journal().clear();
    }

    UI::UICamera* MakeCamera(const std::string& name, int layer, float depth) {
        return MakeUiCamera(name, layer, depth);
    }

    template <class C>
    C* MakeControl(const std::string& name, const glm::vec3& position, const glm::vec2& size = {2, 1},
                   int layer = UiLayer) {
        return MakeUiControl<C>(name, position, size, nullptr, layer);
    }

    // An inactive object with a component, for templates; nothing wakes until it is copied.
    template <class C>
    Engine::SceneObject* MakeTemplate(const std::string& name, bool active = true) {
        auto* holder = Engine::SceneObject::Create("templates of " + name);
        holder->SetActive(false);
        auto* o = Engine::SceneObject::Create(name, holder->GetTransform());
        o->SetActive(active);
        o->template AddComponent<C>();
        return o;
    }

    void Tap(const glm::vec2& screen) { TestSupport::Tap(host, screen); }
    int Count(const std::string& entry) const { return JournalCount(entry); }
};

}  // namespace UiScreenTests
