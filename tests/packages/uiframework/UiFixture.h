/*
 * Supplies a scripted UI scene for input tests: probe controls that write each interface call they
 * receive into one shared journal, and helpers that build the cameras and controls around them. A
 * test makes a camera and some controls, sends touches in screen pixels, then compares the
 * journal's entries and their order with what it expects. The free functions do the building, and
 * the fixture wraps them with defaults after it has set the resolution, installed the input
 * manager, booted an empty scene and emptied the journal. The journal is shared by the probes, so
 * entries are told apart by component name alone.
 */
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Input/InputDriver.h"
#include "Engine/Physics/BoxCollider2D.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/FitCamera.h"
#include "Engine/Rendering/Screen.h"
#include "Engine/Scene/Behaviour.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Testing/TestHost.h"
#include "Engine/Time/Time.h"
#include "Engine/UI/RectTransform.h"
#include "UIFramework/Camera/CameraManager.h"
#include "UIFramework/Camera/UICamera.h"
#include "UIFramework/Configs/SettingsConfig.h"
#include "UIFramework/Interfaces/ICancelable.h"
#include "UIFramework/Interfaces/IChildControlDetectable.h"
#include "UIFramework/Interfaces/IClickable.h"
#include "UIFramework/Interfaces/IHoldable.h"
#include "UIFramework/Interfaces/IHoverable.h"
#include "UIFramework/Interfaces/IParentControlDetectionBlocker.h"
#include "UIFramework/Interfaces/IPressable.h"
#include "UIFramework/Interfaces/IScrollable.h"
#include "UIFramework/Interfaces/IThrough.h"
#include "UIFramework/Manager/InputManager/InputManager.h"
#include "support/EngineTest.h"
#include "support/Journal.h"
#include "support/ScriptedInput.h"
#include "support/TempFolder.h"

namespace UiTests {

namespace UI = Brannock::UI;

// What the probe controls were told, in order: "Name.Call".
using TestSupport::Journal;
// Two probes with the same name leave identical entries, so give each control in a test its own
// name. A click on a control named A adds "A.OnClick".
inline void Note(const Engine::Component& c, const std::string& call) { Journal().push_back(c.Name() + "." + call); }

// A control that records every call of the interfaces it has.
class Clickable : public Engine::Behaviour, public UI::IClickable {
    ENGINE_COMPONENT(Clickable)
public:
    // Declaring the copy constructor suppresses the implicit default one, so both are spelled out
    // in each probe.
    Clickable() = default;
    Clickable(const Clickable&) = default;
    void OnClick() override { Note(*this, "OnClick"); }
};

// Records a held touch from down to its end. Release and cancel have separate entries, so a test
// can tell which of the two ended the touch.
class Holdable : public Engine::Behaviour, public UI::IHoldable, public UI::ICancelable {
    ENGINE_COMPONENT(Holdable)
public:
    Holdable() = default;
    Holdable(const Holdable&) = default;
    void OnDown(const UI::InputPoint&) override { Note(*this, "OnDown"); }
    void OnHold(const UI::InputPoint&) override { Note(*this, "OnHold"); }
    void OnRelease(const UI::InputPoint& p) override {
        Note(*this, "OnRelease");
        lastRelease = p;
    }
    void OnCancel() override { Note(*this, "OnCancel"); }
    // Holds the point of the latest release and is overwritten by the next one. Read it after an
    // OnRelease entry has appeared.
    UI::InputPoint lastRelease;
};

// The press variant of the probes: its end is logged as OnUp, not OnRelease, and it has no hold or
// cancel entries.
class Pressable : public Engine::Behaviour, public UI::IPressable {
    ENGINE_COMPONENT(Pressable)
public:
    Pressable() = default;
    Pressable(const Pressable&) = default;
    void OnDown(const UI::InputPoint&) override { Note(*this, "OnDown"); }
    void OnUp(const UI::InputPoint&) override { Note(*this, "OnUp"); }
};

// Takes the touches that go down on the controls below it; moves its content while held.
class ScrollView : public Engine::Behaviour,
                   public UI::IHoldable,
                   public UI::ICancelable,
                   public UI::IChildControlDetectable {
    ENGINE_COMPONENT(ScrollView)
public:
    ScrollView() = default;
    ScrollView(const ScrollView&) = default;
    void OnDown(const UI::InputPoint&) override { Note(*this, "OnDown"); }
    void OnHold(const UI::InputPoint&) override {
        Note(*this, "OnHold");
        // The step is per OnHold call, not per second, and follows the world's y axis: with
        // scrollPerHold 0.5, three calls raise the content by 1.5 units. Without content the call
        // is just recorded.
        if (content) content->Translate(glm::vec3(0, scrollPerHold, 0), Engine::Space::World);
    }
    void OnRelease(const UI::InputPoint&) override { Note(*this, "OnRelease"); }
    void OnCancel() override { Note(*this, "OnCancel"); }
    // Not owned; the test points it at a transform that must outlive the holds.
    Engine::Transform* content = nullptr;
    float scrollPerHold = 0;
};

// A clickable overlay the raycast looks through.
class Overlay : public Engine::Behaviour, public UI::IClickable, public UI::IThrough {
    ENGINE_COMPONENT(Overlay)
public:
    Overlay() = default;
    Overlay(const Overlay&) = default;
    void OnClick() override { Note(*this, "OnClick"); }
};

// A detectable control that ends the search for enclosing ones.
class Panel : public Engine::Behaviour,
              public UI::IHoldable,
              public UI::IChildControlDetectable,
              public UI::IParentControlDetectionBlocker {
    // With no ICancelable among its bases, this probe can never log an OnCancel entry, unlike
    // Holdable and ScrollView.
    ENGINE_COMPONENT(Panel)
public:
    Panel() = default;
    Panel(const Panel&) = default;
    void OnDown(const UI::InputPoint&) override { Note(*this, "OnDown"); }
    void OnHold(const UI::InputPoint&) override { Note(*this, "OnHold"); }
    void OnRelease(const UI::InputPoint&) override { Note(*this, "OnRelease"); }
};

class Hoverable : public Engine::Behaviour, public UI::IHoverable, public UI::IScrollable {
    ENGINE_COMPONENT(Hoverable)
public:
    Hoverable() = default;
    Hoverable(const Hoverable&) = default;
    void OnHoverEnter(const glm::vec2&) override { Note(*this, "OnHoverEnter"); }
    void OnHoverOver(const glm::vec2& p) override {
        Note(*this, "OnHoverOver");
        lastOver = p;
    }
    void OnHoverExit() override { Note(*this, "OnHoverExit"); }
    void OnScroll(const glm::vec2& d) override {
        Note(*this, "OnScroll");
        lastScroll = d;
    }
    glm::vec2 lastOver{0};
    // Starts at -1 and not 0, so a delivered scroll of (0, 0) can be told from no scroll at all.
    glm::vec2 lastScroll{-1};
};

// Shared by the UI fixtures: a UI camera and a control.
inline UI::UICamera* MakeUiCamera(const std::string& name, int layer, float depth,
                                  std::vector<UI::RaycastTarget> targets = {{UI::RaycastType::Physics2D, -1}},
                                  int cullingMask = 0) {
    auto* o = Engine::SceneObject::Create(name);
    o->SetLayer(layer);
    o->GetTransform()->SetPosition({0, 0, -10});
    auto* camera = o->AddComponent<Engine::Camera>();
    camera->SetDepth(depth);
    // A mask of 0 means the camera's own layer, so layer 5 gives 1 << 5 = 32. An empty mask
    // therefore can't be asked for through this helper.
    camera->SetCullingMask(cullingMask ? cullingMask : 1 << layer);
    o->AddComponent<Engine::FitCamera>();
    auto* ui = o->AddComponent<UI::UICamera>();
    ui->SetRaycastTargets(std::move(targets));
    return ui;
}

// A control of size (world units) at a world position, with a rect node and a box collider.
template <class C>
C* MakeUiControl(const std::string& name, const glm::vec3& position, const glm::vec2& size, Engine::Transform* parent,
                 int layer) {
    auto* o = parent ? Engine::SceneObject::Create(name, parent) : Engine::SceneObject::Create(name);
    o->SetLayer(layer);
    // Set after the object has its parent, because the position is meant in world space and not as
    // an offset from the parent.
    o->GetTransform()->SetPosition(position);
    o->AddComponent<Engine::RectTransform>()->SetSizeDelta(size);
    // The collider takes the same size as the rect, so the area a raycast can hit matches the
    // control's layout.
    o->AddComponent<Engine::BoxCollider2D>()->SetSize(size);
    // The control goes on last, when the object already has its layer, position, rect and
    // collider.
    return o->AddComponent<C>();
}

// Adds 100 pixels per world unit to the centre of a 1080 × 1920 screen: (1, -2) becomes (640,
// 760). It holds only for the resolution the fixture sets.
inline glm::vec2 ScreenOf(const glm::vec2& world) { return glm::vec2(540, 960) + world * 100.0f; }

// Counts whole entries, name included: "OnClick" alone does not match "A.OnClick".
inline int JournalCount(const std::string& entry) {
    int n = 0;
    for (const auto& e : Journal()) n += e == entry;
    return n;
}

// The default layer of the fixture's controls. A camera made with this layer and no mask of its
// own has exactly this layer in its mask.
constexpr int UiLayer = 5;

// A 1080 × 1920 screen, the input manager, and helpers for UI cameras and controls. The UI
// cameras sit at z −10 looking along +z; at 100 pixels a unit the screen centre is the origin.
class UiFixture : public TestSupport::EngineTest {
protected:
    explicit UiFixture(Engine::HostOptions options = Engine::TestHost::DefaultOptions())
        : EngineTest(std::move(options)) {
        Engine::Screen::SetResolution(1080, 1920);
        // The manager is installed before the boot, so it is already in place when the first scene
        // starts.
        UI::InputManager::Install(host);
        host.BootEmpty();
        // The journal outlives a single test, so entries of an earlier one would be counted here.
        // Clearing after the boot also drops anything noted during it.
        Journal().clear();
    }

    // Repeats the defaults of MakeUiCamera; change both together.
    UI::UICamera* MakeCamera(const std::string& name, int layer, float depth,
                             std::vector<UI::RaycastTarget> targets = {{UI::RaycastType::Physics2D, -1}},
                             int cullingMask = 0) {
        return MakeUiCamera(name, layer, depth, std::move(targets), cullingMask);
    }

    // The default size of 2 × 1 units is 200 × 100 pixels, so a control at the origin covers x 440
    // to 640 and y 910 to 1010 on the screen.
    template <class C>
    C* MakeControl(const std::string& name, const glm::vec3& position, const glm::vec2& size = {2, 1},
                   Engine::Transform* parent = nullptr, int layer = UiLayer) {
        return MakeUiControl<C>(name, position, size, parent, layer);
    }

    // Takes pixels, not world units; pass a world position through ScreenOf first.
    void Tap(const glm::vec2& screen) { TestSupport::Tap(host, screen); }
    int Count(const std::string& entry) const { return JournalCount(entry); }
};

}  // namespace UiTests
