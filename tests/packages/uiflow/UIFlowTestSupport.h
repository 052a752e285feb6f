#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include <unistd.h>

#include <gtest/gtest.h>

#include "Engine/Async/Tasks.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Scene/Template.h"
#include "Engine/Testing/TestHost.h"
#include "UIFlow/Contexts/IDataReceiver.h"
#include "UIFlow/Contexts/IDataSender.h"
#include "UIFlow/Manager/Manager.h"
#include "UIFlow/Manager/TemplateWindowViewLoader.h"
#include "UIFlow/Strategies/MixedStrategy.h"
#include "UIFlow/Strategies/OverlayStrategy.h"
#include "UIFlow/Strategies/SingleStrategy.h"
#include "UIFlow/Views/BaseMessageBox.h"
#include "UIFlow/Views/BasePopup.h"
#include "UIFramework/Interfaces/ICancelable.h"
#include "UIFramework/Manager/InputManager/InputManager.h"
#include "UIFramework/Models/RawInputData.h"
#include "support/Journal.h"
#include "support/TempFolder.h"

namespace UIFlowTests {

namespace UIFlow = Brannock::UIFlow;

// What happened, in order: view hooks as "PopupA:OnShowStart", manager calls as "activate",
// "show PopupA", "hide PopupA", "create PopupA", "release PopupA", lock hooks as "lock start"...
using TestSupport::Journal;

inline std::ptrdiff_t IndexOf(const std::string& entry, std::size_t from = 0) {
    const auto& j = Journal();
    auto it = std::find(j.begin() + static_cast<std::ptrdiff_t>(std::min(from, j.size())), j.end(), entry);
    return it == j.end() ? -1 : it - j.begin();
}

inline int CountOf(const std::string& entry) {
    return static_cast<int>(std::count(Journal().begin(), Journal().end(), entry));
}

// How a fake view behaves, per view class: frames a hook waits, the hook that throws.
struct ViewScript {
    std::map<std::string, int> frames;
    std::string throwIn;
    bool throwLate = false;  // wait a frame before throwing
    bool agreeToClose = true;
    std::string closeIn;  // the hook in which the view asks to close itself
};

inline std::map<std::string, ViewScript>& Scripts() {
    static std::map<std::string, ViewScript> scripts;
    return scripts;
}

// Runs a hook of a view whose name is given: writes it, waits its frames, throws when scripted to.
// Takes copies: the view may be gone when it resumes.
inline Engine::Task<void> Step(std::string name, std::string hook) {
    Journal().push_back(name + ":" + hook);
    ViewScript script = Scripts()[name];
    if (auto it = script.frames.find(hook); it != script.frames.end() && it->second > 0)
        co_await Engine::Tasks::DelayFrame(it->second);
    if (script.throwIn == hook) {
        if (script.throwLate) co_await Engine::Tasks::NextFrame();
        throw std::runtime_error(name + " " + hook + " failed");
    }
}

template <class Kind>
class LoggingView : public Kind {
public:
    std::string Label() const { return Engine::TypeRegistry::NameOf(*this); }

    Engine::Task<void> OnCreate() override { return Run("OnCreate"); }
    Engine::Task<void> OnPrepare() override { return Run("OnPrepare"); }
    Engine::Task<void> Preload() override { return Run("Preload"); }

protected:
    Engine::Task<void> OnOpenStart() override { return Run("OnOpenStart"); }
    Engine::Task<void> OnShowStart() override { return Run("OnShowStart"); }
    Engine::Task<void> PlayOpenAnimation() override { return Run("PlayOpenAnimation"); }
    Engine::Task<void> OnShowComplete() override { return Run("OnShowComplete"); }
    Engine::Task<bool> OnCloseRequested() override {
        Journal().push_back(Label() + ":OnCloseRequested");
        return Engine::Task<bool>::FromResult(Scripts()[Label()].agreeToClose);
    }
    Engine::Task<void> OnHideStart() override { return Run("OnHideStart"); }
    Engine::Task<void> PlayCloseAnimation() override { return Run("PlayCloseAnimation"); }
    Engine::Task<void> OnHideComplete() override { return Run("OnHideComplete"); }
    Engine::Task<void> OnCloseComplete() override { return Run("OnCloseComplete"); }

private:
    Engine::Task<void> Run(const std::string& hook) {
        if (Scripts()[Label()].closeIn == hook) this->Close();
        return Step(Label(), hook);
    }
};

class PopupA final : public LoggingView<UIFlow::BasePopup> {
    ENGINE_COMPONENT(PopupA)
};
class PopupB final : public LoggingView<UIFlow::BasePopup> {
    ENGINE_COMPONENT(PopupB)
};
class PopupC final : public LoggingView<UIFlow::BasePopup> {
    ENGINE_COMPONENT(PopupC)
};
// Registered with the manager, but its template file is missing.
class MissingPopup final : public LoggingView<UIFlow::BasePopup> {
    ENGINE_COMPONENT(MissingPopup)
};
// Known to nobody: the manager has no window for it.
class UnlistedPopup final : public LoggingView<UIFlow::BasePopup> {
    ENGINE_COMPONENT(UnlistedPopup)
};
class DataPopup final : public LoggingView<UIFlow::BasePopup>, public UIFlow::IDataReceiver<std::string> {
    ENGINE_COMPONENT(DataPopup)

public:
    void SetData(std::string data) override { Journal().push_back("DataPopup:SetData " + data); }
};
// Answers the number it holds when its window closes; counts how often it was asked.
class ResultPopup final : public LoggingView<UIFlow::BasePopup>, public UIFlow::IDataSender<int> {
    ENGINE_COMPONENT(ResultPopup)

public:
    int answer = 0;
    int Result() const override {
        Journal().push_back("ResultPopup:Result");
        return answer;
    }
};
class MessageA final : public LoggingView<UIFlow::BaseMessageBox> {
    ENGINE_COMPONENT(MessageA)
};
class MessageB final : public LoggingView<UIFlow::BaseMessageBox> {
    ENGINE_COMPONENT(MessageB)
};

// A control under the finger: the input manager tells it when the touch is cancelled.
class TouchedControl final : public Engine::Behaviour, public Brannock::UI::ICancelable {
    ENGINE_COMPONENT(TouchedControl)

public:
    void OnCancel() override { Journal().push_back("touch cancelled"); }
};

// Puts a finger down on a control, as the input loop does.
inline void Touch(TouchedControl& control) {
    Brannock::UI::ControlSet hit;
    hit.Add(&control);
    Brannock::UI::InputManager::InputPointHandler().DownHandling(
        Brannock::UI::RawInputData(hit, Brannock::UI::InputPoint()));
}

inline void RegisterViews() {
    static const bool once = [] {
        UIFLOW_REGISTER_VIEW(UIFlowTests::PopupA);
        UIFLOW_REGISTER_VIEW(UIFlowTests::PopupB);
        UIFLOW_REGISTER_VIEW(UIFlowTests::PopupC);
        UIFLOW_REGISTER_VIEW(UIFlowTests::MissingPopup);
        UIFLOW_REGISTER_VIEW(UIFlowTests::UnlistedPopup);
        UIFLOW_REGISTER_VIEW(UIFlowTests::DataPopup);
        UIFLOW_REGISTER_VIEW(UIFlowTests::ResultPopup);
        UIFLOW_REGISTER_VIEW(UIFlowTests::MessageA);
        UIFLOW_REGISTER_VIEW(UIFlowTests::MessageB);
        return true;
    }();
    (void)once;
}

inline void WriteWindow(const TestSupport::TempFolder& root, const std::string& file, const std::string& viewClass) {
    root.Write("Windows/" + file + ".json",
               R"({"name": ")" + file + R"(", "components": [{"type": ")" + viewClass + R"("}]})");
}

// One template per window under Windows/, in a content folder of its own.
inline const TestSupport::TempFolder& Content() {
    static const TestSupport::TempFolder folder("uiflow");
    static const bool written = [] {
        for (const char* name : {"PopupA", "PopupB", "PopupC", "DataPopup", "ResultPopup", "MessageA", "MessageB"})
            WriteWindow(folder, name, name);
        // Its root carries another view class than the one the reference names.
        WriteWindow(folder, "Mislabelled", "PopupB");
        return true;
    }();
    (void)written;
    return folder;
}

inline UIFlow::WindowAssetReference WindowOf(const std::string& viewClass) {
    return UIFlow::WindowAssetReference("Windows/" + viewClass, viewClass);
}

// A manager over the template loader, keeping one view per class like the game's managers, and
// writing every call it gets to the journal.
class TestManager final : public UIFlow::Manager {
public:
    explicit TestManager(std::unique_ptr<UIFlow::BaseStrategy> strategy) : Manager(std::move(strategy)) {}

    void Register(const UIFlow::WindowAssetReference& reference) {
        auto type = reference.GetActualType();
        if (!type) throw std::invalid_argument("unknown view class " + reference.WindowType());
        _windows.emplace(*type, reference);
    }

    void Activate() override { Journal().push_back("activate"); }
    void Deactivate() override { Journal().push_back("deactivate"); }
    void OnShow(UIFlow::View* view) override { Journal().push_back("show " + Name(view)); }
    void OnHide(UIFlow::View* view) override { Journal().push_back("hide " + Name(view)); }
    Engine::Task<void> OnTransitionInitiated() override {
        Journal().push_back("lock init");
        return {};
    }
    Engine::Task<void> OnTransitionStarted() override {
        Journal().push_back("lock start");
        return {};
    }
    Engine::Task<void> OnTransitionCompleted() override {
        Journal().push_back("lock release");
        return {};
    }

    Engine::Task<UIFlow::View*> GetView(std::type_index viewType) override {
        if (auto it = _views.find(viewType); it != _views.end() && it->second) co_return it->second.Get();
        auto window = _windows.find(viewType);
        if (window == _windows.end())
            throw std::out_of_range("No window is registered for " + Engine::TypeRegistry::NameOf(viewType) + ".");
        UIFlow::View* view = co_await _loader.LoadView(window->second, nullptr);
        Journal().push_back("create " + Name(view));
        co_await view->OnCreate();
        _views[viewType] = view;
        co_return view;
    }

    void ReleaseView(UIFlow::View* view) override {
        if (!view) return;
        Journal().push_back("release " + Name(view));
        const std::type_index type(typeid(*view));
        _views.erase(type);
        _loader.ReleaseView(_windows.at(type), view);
    }

    UIFlow::View* CachedView(std::type_index type) const {
        auto it = _views.find(type);
        return it == _views.end() ? nullptr : it->second.Get();
    }

private:
    static std::string Name(const UIFlow::View* view) {
        return view ? Engine::TypeRegistry::NameOf(*view) : std::string("null");
    }

    UIFlow::TemplateWindowViewLoader _loader;
    std::unordered_map<std::type_index, UIFlow::WindowAssetReference> _windows;
    std::unordered_map<std::type_index, Engine::Ref<UIFlow::View>> _views;
};

inline Engine::HostOptions TestOptions() { return Content().ContentOptions(); }

// Records how an awaited task ended.
struct Outcome {
    bool done = false;
    bool cancelled = false;
    std::string error;
};

inline Engine::Task<void> Watch(Engine::Task<void> task, std::shared_ptr<Outcome> outcome) {
    try {
        co_await task;
    } catch (const Engine::OperationCanceledException&) {
        outcome->cancelled = true;
    } catch (const std::exception& e) {
        outcome->error = e.what();
    }
    outcome->done = true;
}

inline std::shared_ptr<Outcome> Observe(Engine::Task<void> task) {
    auto outcome = std::make_shared<Outcome>();
    Watch(std::move(task), outcome).Forget();
    return outcome;
}

// A host with the test templates and a manager per layer kind.
class FlowTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterViews();
        Journal().clear();
        Scripts().clear();
        host.BootEmpty();
        control = Engine::SceneObject::Create("Button")->AddComponent<TouchedControl>();
        for (auto* manager : {popups.get(), messages.get(), mixed.get()}) {
            for (const char* name : {"PopupA", "PopupB", "PopupC", "DataPopup", "ResultPopup", "MessageA", "MessageB"})
                manager->Register(WindowOf(name));
            manager->Register(WindowOf("MissingPopup"));
        }
    }
    void TearDown() override { Brannock::UI::InputManager::InputPointHandler().Clear(); }

    // A touch that a finished transition cancels.
    void TouchDown() { Touch(*control); }

    UIFlow::SingleStrategy& Single() { return static_cast<UIFlow::SingleStrategy&>(popups->Strategy()); }
    UIFlow::MixedStrategy& Mixed() { return static_cast<UIFlow::MixedStrategy&>(mixed->Strategy()); }

    // The journal entries from `from` on.
    static std::vector<std::string> Since(std::size_t from) {
        return {Journal().begin() + static_cast<std::ptrdiff_t>(from), Journal().end()};
    }

    Engine::TestHost host{TestOptions()};
    TouchedControl* control = nullptr;
    std::unique_ptr<TestManager> popups = std::make_unique<TestManager>(std::make_unique<UIFlow::SingleStrategy>());
    std::unique_ptr<TestManager> messages = std::make_unique<TestManager>(std::make_unique<UIFlow::OverlayStrategy>());
    std::unique_ptr<TestManager> mixed = std::make_unique<TestManager>(std::make_unique<UIFlow::MixedStrategy>());
};

}  // namespace UIFlowTests
