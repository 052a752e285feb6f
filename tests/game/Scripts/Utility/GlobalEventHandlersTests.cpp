// The tap feedback: which touch gets the interaction sound, the tap effect and the empty-tap sound.
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Engine/Audio/AudioMixer.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Template.h"
#include "FxManager/PoolableFx.h"
#include "Scripts/Generated/SoundsNames.h"
#include "Scripts/Sounds/AudiClipExtensions.h"
#include "Scripts/Utility/GlobalEventHandlers.h"
#include "UIFramework/Manager/InputManager/InputManager.h"
#include "UIFramework/Models/RawInputData.h"
#include "support/ShippedServicesHost.h"

namespace {

using Geartide::Utility::GlobalEventHandlers;

// The first two are the same component and differ in its _hasCustomSound flag; Other is a plain
// BaseButton.
enum class Control { Button, ButtonWithOwnSound, Other };

nlohmann::json ControlTemplate(Control control, int layer) {
    nlohmann::json component;
    if (control == Control::Other)
        component = {{"type", "BaseButton"}};
    else
        component = {{"type", "NiceUiButton"}, {"fields", {{"_hasCustomSound", control == Control::ButtonWithOwnSound}}}};
    // The braces decide the JSON shape: a list made up of pairs that start with a string becomes
    // an object, other lists become arrays. Here "components" is an array of two objects, and
    // dropping a brace level would change that without a compile error.
    return {{"name", "Control"},
            {"layer", layer},
            {"components", {{{"type", "RectTransform"}, {"fields", {{"sizeDelta", {2, 1}}}}}, component}}};
}

class GlobalEventHandlersTest : public ::testing::Test {
protected:
    GlobalEventHandlersTest() : host(Engine::TestHost::DefaultOptions(), true, true) {}

    // Each test has its own host, so the handlers must be initialized again for it, after its
    // services have started.
    void SetUp() override {
        host.StartServices();
        GlobalEventHandlers::Initialize();
    }

    Brannock::UI::IControl* Make(Control control, int layer) {
        Engine::SceneObject* o = Engine::Template::FromJson(ControlTemplate(control, layer)).Instantiate(nullptr, false);
        // Looked up through the interface, so the same call finds either button class. The check
        // below is an EXPECT because GoogleTest's ASSERT macros work only in functions returning
        // void.
        auto* found = o->GetComponent<Brannock::UI::IControl>();
        EXPECT_NE(found, nullptr);
        return found;
    }

    // A touch down at the world point over the controls, as the input loop raises it.
    void Touch(const std::vector<Brannock::UI::IControl*>& controls, glm::vec3 at = {3, 4, 5}) {
        // Controls are added in the order given, and the tests rely on the first one being the one
        // that counts.
        Brannock::UI::ControlSet set;
        for (auto* c : controls) set.Add(c);
        Brannock::UI::InputPoint point;
        point.WorldPosition = at;
        Brannock::UI::InputManager::BeforeProcessingEvents().Down.Raise(Brannock::UI::RawInputData(set, point));
    }

    // Counts the voices now playing the sound's clip. A sound without a clip counts as 0, so the
    // cases expecting 1 also prove that the clip was found.
    static size_t Voices(Brannock::SoundsNames sound) {
        auto clip = Extensions::AudiClipExtensions::GetClip(static_cast<int32_t>(sound));
        return clip ? Engine::AudioMixer::VoicesOf(clip->Name()).size() : 0;
    }

    // The tap effects handed out and placed at the touch point.
    static std::vector<PoolableFx*> TapEffects() {
        std::vector<PoolableFx*> found;
        auto& scenes = Engine::SceneManager::Current();
        // Searches the persistent scene and the loaded ones, so the helper need not know where the
        // effect is parented.
        std::vector<Engine::Scene*> all{&scenes.PersistentScene()};
        for (int i = 0; i < scenes.SceneCount(); ++i) all.push_back(scenes.GetSceneAt(i));
        for (Engine::Scene* scene : all)
            for (Engine::SceneObject* root : scene->GetRootSceneObjects())
                for (PoolableFx* fx : root->GetComponentsInChildren<PoolableFx>(true))
                    if (fx->Name == "TapPlain" && fx->InUse() &&
                        fx->GetTransform()->Position() == glm::vec3(3, 4, GlobalEventHandlers::TapFxDepth))
                        found.push_back(fx);
        return found;
    }

    TestSupport::ShippedServicesHost host;
};

TEST_F(GlobalEventHandlersTest, EachKindOfControlGetsItsSoundAndTheUiLayersTheTapEffect) {
    struct Case {
        Control control;
        int layer;
        size_t interaction, effect, empty;
    };
    // The table holds three rules. The interaction sound depends on the control alone: a button
    // without its own sound gets it even on layer 5. The effect depends on the layer alone: 9, 11
    // and 13 get it, 5 and 8 do not. The empty-tap sound needs both, a control that is no such
    // button and a layer with the effect.
    const std::vector<Case> cases{
        {Control::Button, 11, 1, 1, 0},
        {Control::Button, 9, 1, 1, 0},
        {Control::Button, 5, 1, 0, 0},
        {Control::ButtonWithOwnSound, 13, 0, 1, 0},
        {Control::ButtonWithOwnSound, 8, 0, 0, 0},
        {Control::Other, 11, 0, 1, 1},
        {Control::Other, 5, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("control " + std::to_string(static_cast<int>(c.control)) + " on layer " + std::to_string(c.layer));
        host.RunSeconds(3.0f);  // the earlier case's sounds and effect are over
        // One host serves all the cases, so these checks make sure that what is counted below
        // comes from this touch. Controls left from earlier cases do no harm, as Touch passes just
        // its own set.
        ASSERT_EQ(Voices(Brannock::SoundsNames::UI_Tap_Interaction), 0u);
        ASSERT_EQ(Voices(Brannock::SoundsNames::UI_Tap_Empty), 0u);
        ASSERT_TRUE(TapEffects().empty());
        Touch({Make(c.control, c.layer)});
        EXPECT_EQ(Voices(Brannock::SoundsNames::UI_Tap_Interaction), c.interaction);
        EXPECT_EQ(Voices(Brannock::SoundsNames::UI_Tap_Empty), c.empty);
        auto effects = TapEffects();
        ASSERT_EQ(effects.size(), c.effect);
        // Without an effect there is no element 0 to look at.
        if (c.effect == 0) continue;
        EXPECT_EQ(effects[0]->GetTransform()->Position(), glm::vec3(3, 4, GlobalEventHandlers::TapFxDepth));
        EXPECT_EQ(effects[0]->GetSceneObject()->Layer(), c.layer);
        // The test does not release the effect itself, so the next case's check for no effects
        // relies on it ending on its own.
        EXPECT_TRUE(effects[0]->AutoRelease);
    }
}

TEST_F(GlobalEventHandlersTest, OnlyTheFirstControlUnderThePointerCounts) {
    // The second control alone would give both sound and effect, yet the plain one on layer 5
    // comes first and gives neither.
    Touch({Make(Control::Other, 5), Make(Control::Button, 11)});
    EXPECT_EQ(Voices(Brannock::SoundsNames::UI_Tap_Interaction), 0u);
    EXPECT_TRUE(TapEffects().empty());
    // No time has to pass before this touch, since the first one left no sound or effect behind.
    Touch({Make(Control::Button, 11), Make(Control::Other, 11)});
    EXPECT_EQ(Voices(Brannock::SoundsNames::UI_Tap_Interaction), 1u);
    EXPECT_EQ(Voices(Brannock::SoundsNames::UI_Tap_Empty), 0u);
    EXPECT_EQ(TapEffects().size(), 1u);
}

TEST_F(GlobalEventHandlersTest, NoControlOrSwitchedOffGivesNothing) {
    Touch({});
    GlobalEventHandlers::SetIsEnabled(false);
    Touch({Make(Control::Other, 11)});
    // Covers both touches above, the one over nothing and the one made while switched off.
    EXPECT_EQ(Voices(Brannock::SoundsNames::UI_Tap_Empty), 0u);
    EXPECT_TRUE(TapEffects().empty());
    GlobalEventHandlers::SetIsEnabled(true);
    // Listening once per host: a second start adds no second feedback.
    GlobalEventHandlers::Initialize();
    Touch({Make(Control::Other, 11)});
    // Two listeners would give two voices and two effects for this single touch.
    EXPECT_EQ(Voices(Brannock::SoundsNames::UI_Tap_Empty), 1u);
    EXPECT_EQ(TapEffects().size(), 1u);
}

}  // namespace
