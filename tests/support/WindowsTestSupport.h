#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Engine/Async/Tasks.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Template.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Testing/TestHost.h"
#include "Scripts/UI/UIFlow/IMainPage.h"
#include "Scripts/UI/UIFlow/MessageManager.h"
#include "Scripts/UI/UIFlow/PageManager.h"
#include "Scripts/UI/UIFlow/PopupManager.h"
#include "Scripts/UI/UIFlow/UIFlowTypes.h"
#include "Scripts/UI/UIFlow/WindowsHolder.h"
#include "Scripts/UI/UIFlow/WindowsHolders.h"
#include "Scripts/Utility/UtilityTypes.h"
#include "UIFlow/Contexts/IDataSender.h"
#include "UIFlow/Views/BaseMessageBox.h"
#include "UIFlow/Views/BasePage.h"
#include "UIFlow/Views/BasePopup.h"
#include "support/TempFolder.h"
#include "support/TypeRegistration.h"

namespace WindowsTests {

namespace Flow = Brannock::UIFlow;

// How often each test view class was created, since the fixture's start.
inline std::map<std::string, int>& CreatedCounts() {
    static std::map<std::string, int> counts;
    return counts;
}
inline int& Created(const std::string& name) { return CreatedCounts()[name]; }

template <class Kind>
class CountingView : public Kind {
public:
    Engine::Task<void> OnCreate() override {
        ++Created(Engine::TypeRegistry::NameOf(*this));
        return {};
    }
};

class TestPopup final : public CountingView<Flow::BasePopup> {
    ENGINE_COMPONENT(TestPopup)
};
// Its open animation takes a frame.
class OtherPopup final : public CountingView<Flow::BasePopup> {
    ENGINE_COMPONENT(OtherPopup)

protected:
    Engine::Task<void> PlayOpenAnimation() override { return Engine::Tasks::NextFrame(); }
};
// Registered as a view, but no holder lists a window for it.
class UnlistedPopup final : public CountingView<Flow::BasePopup> {
    ENGINE_COMPONENT(UnlistedPopup)
};
class AnswerPopup final : public CountingView<Flow::BasePopup>, public Flow::IDataSender<bool> {
    ENGINE_COMPONENT(AnswerPopup)

public:
    bool taken = false;
    bool Result() const override { return taken; }
};
class TestPage final : public CountingView<Flow::BasePage> {
    ENGINE_COMPONENT(TestPage)
};
// A main page: the back key leaves it open.
class HomePage final : public CountingView<Flow::BasePage>, public Geartide::IMainPage {
    ENGINE_COMPONENT(HomePage)
};
class TestMessage final : public CountingView<Flow::BaseMessageBox> {
    ENGINE_COMPONENT(TestMessage)
};

inline void RegisterTestTypes() {
    static const bool once = [] {
        TestSupport::RegisterTypes(&Geartide::RegisterUIFlowTypes);
        TestSupport::RegisterTypes(&Geartide::RegisterUtilityTypes);
        UIFLOW_REGISTER_VIEW(WindowsTests::TestPopup);
        UIFLOW_REGISTER_VIEW(WindowsTests::OtherPopup);
        UIFLOW_REGISTER_VIEW(WindowsTests::UnlistedPopup);
        UIFLOW_REGISTER_VIEW(WindowsTests::AnswerPopup);
        UIFLOW_REGISTER_VIEW(WindowsTests::TestPage);
        UIFLOW_REGISTER_VIEW(WindowsTests::HomePage);
        UIFLOW_REGISTER_VIEW(WindowsTests::TestMessage);
        return true;
    }();
    (void)once;
}

using nlohmann::json;

inline json Stretched() {
    return {{"type", "RectTransform"}, {"fields", {{"anchorMin", {0, 0}}, {"anchorMax", {1, 1}}, {"sizeDelta", {0, 0}}}}};
}

// One layer's holder (a child of the holders' root: references are paths from there): a backdrop of the given alpha (switched off in the template), a root, a pool
// and a blocker, with the windows as [asset, view class] pairs.
inline json Holder(const std::string& name, int layer, int backdropAlpha, const json& windows) {
    return {{"name", name},
            {"layer", layer},
            {"components",
             {Stretched(),
              {{"type", "WindowsHolder"},
               {"fields",
                {{"_layer", layer},
                 {"_fade", {{"ref", name + "/Backdrop"}, {"component", "Image"}}},
                 {"_blocker", {{"ref", name + "/Blocker"}}},
                 {"_root", {{"ref", name + "/Root"}}},
                 {"_pool", {{"ref", name + "/Pool"}}},
                 {"_windows", windows}}}}}},
            {"children",
             {{{"name", "Backdrop"},
               {"active", false},
               {"components", {Stretched(), {{"type", "Image"}, {"fields", {{"_color", {20, 30, 40, backdropAlpha}}}}}}}},
              {{"name", "Root"}, {"components", {{{"type", "RectTransform"}, {"fields", {{"sizeDelta", {1080, 1920}}}}}}}},
              {{"name", "Pool"}, {"position", {5000, 0, 0}}, {"components", {Stretched()}}},
              {{"name", "Blocker"}, {"components", {Stretched()}}}}}};
}

// A temporary folder of window templates ("Windows/<file>.json") and of the holders' template
// ("WindowsHolders.json": pages on layer 9, popups on 11, messages on 13) naming them by path.
class WindowsFolder {
public:
    explicit WindowsFolder(const std::string& name) : _folder(name) {}

    std::string PathOf(const std::string& file) const { return (_folder.Path() / file).string(); }
    // A holder's window entry: the template's path and the view class.
    json Window(const std::string& file, const std::string& viewClass) const {
        return {{"asset", PathOf("Windows/" + file + ".json")}, {"type", viewClass}};
    }
    json Window(const std::string& name) const { return Window(name, name); }
    void Write(const std::string& file, const json& tree) const { _folder.Write("Windows/" + file + ".json", tree.dump()); }
    // The holders' root over the three layers, each with its windows.
    void WriteHolders(const json& pages, const json& popups, const json& messages) const {
        const json holders = {
            {"name", "WindowsHolders"},
            {"components",
             {{{"type", "RectTransform"}, {"fields", {{"sizeDelta", {1080, 1920}}}}},
              {{"type", "WindowsHolders"},
               {"fields",
                {{"_pageHolder", {{"ref", "Pages"}, {"component", "WindowsHolder"}}},
                 {"_popupHolder", {{"ref", "Popups"}, {"component", "WindowsHolder"}}},
                 {"_messageHolder", {{"ref", "Messages"}, {"component", "WindowsHolder"}}},
                 {"_uiScaler", {{"ref", ""}, {"component", "RectTransform"}}}}}}}},
            {"children", {Holder("Pages", 9, 255, pages), Holder("Popups", 11, 200, popups), Holder("Messages", 13, 0, messages)}}};
        _folder.Write("WindowsHolders.json", holders.dump());
    }

private:
    TestSupport::TempFolder _folder;
};

// A content folder of window templates and a holders template naming them by absolute path.
class WindowsContent : public WindowsFolder {
public:
    WindowsContent() : WindowsFolder("windows") {
        for (const char* name : {"TestPopup", "OtherPopup", "AnswerPopup", "TestPage", "HomePage", "TestMessage"})
            WriteWindow(name, name);
        // A second window for the test popup's class, listed after the first.
        WriteWindow("TestPopupLater", "TestPopup");
        const json popups = json::array({Window("TestPopup", "TestPopup"), Window("TestPopupLater", "TestPopup"),
                             Window("OtherPopup", "OtherPopup"), Window("AnswerPopup", "AnswerPopup"),
                             Window("Nowhere", "NoSuchView")});
        WriteHolders(json::array({Window("TestPage"), Window("HomePage")}), popups, json::array({Window("TestMessage")}));
    }

private:
    void WriteWindow(const std::string& file, const std::string& viewClass) const {
        const json window = {
            {"name", file},
            {"components", {{{"type", "RectTransform"}, {"fields", {{"sizeDelta", {300, 200}}}}}, {{"type", viewClass}}}}};
        Write(file, window);
    }
};

inline const WindowsContent& Content() {
    static const WindowsContent content;
    return content;
}

// Puts the test holders into the running scene: their root, or a failed assertion.
inline void InstantiateHolders(Engine::SceneObject*& holders) {
    auto holdersTemplate = Engine::Template::Load(Content().PathOf("WindowsHolders.json"));
    ASSERT_NE(holdersTemplate, nullptr);
    holders = holdersTemplate->Instantiate(nullptr, false);
}

// A host with the test holders in its scene, the three managers bound to them.
class WindowsTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterTestTypes();
        CreatedCounts().clear();
        host.BootEmpty();
        ASSERT_NO_FATAL_FAILURE(InstantiateHolders(holders));
        ASSERT_NE(Geartide::WindowsHolders::Instance(), nullptr);
    }

    Geartide::WindowsHolder& HolderNamed(const std::string& name) const {
        return *holders->GetTransform()->Find(name)->GetSceneObject()->GetComponent<Geartide::WindowsHolder>();
    }
    Engine::SceneObject& ChildOf(const std::string& holder, const std::string& child) const {
        return *holders->GetTransform()->Find(holder + "/" + child)->GetSceneObject();
    }

    Engine::TestHost host;
    Engine::SceneObject* holders = nullptr;
};

}  // namespace WindowsTests
