/*
 * Drives a text input field through the simulated on-screen keyboard, pointer and clock, and
 * checks its value, label, placeholder, caret and events. The fixture builds the field with its
 * child objects and records each ValueChanged and EditEnded in a list. An edit starts with a click
 * that opens the keyboard; its text reaches the field when a frame runs, and finishing the
 * keyboard or pressing another control ends the edit.
 */
#include <string>
#include <vector>

#include "Engine/Input/InputDriver.h"
#include "Engine/Input/TouchScreenKeyboard.h"
#include "Engine/Rendering/SpriteRenderer.h"
#include "Engine/Text/Font.h"
#include "Engine/Time/Clock.h"
#include "Engine/Time/DateTime.h"
#include "UIFramework/Control/InputField/InputField.h"
#include "UIFramework/Element/TouchableElement.h"
#include "UIFramework/Text/Text.h"
#include "UiFixture.h"
#include "support/TempFolder.h"

namespace UiTests {
namespace {

using Engine::InputDriver;
using Engine::TouchScreenKeyboard;

// Holds the folder with the text material. It has to be the first base of the fixture: bases are
// constructed in the order listed, and UiFixture takes its content options from this folder.
// Destruction runs the other way, so the folder outlives UiFixture.
struct TextMaterials {
    TextMaterials() {
        content.WriteResource("Materials/TextDefault", R"({ "name": "TextDefault", "shader": "Brannock/UI/Text",
            "properties": { "_MainTex": null, "_Stencil": 0, "_StencilOp": 0, "_StencilComp": 8,
                            "_StencilReadMask": 255, "_StencilWriteMask": 255, "_ColorMask": 15 } })");
    }
    TestSupport::TempFolder content{"input-field"};
};

// A 4 × 1 field at the origin with its label, placeholder and a caret of 0.1 × 0.6, and a button
// beside it; counts the field's events.
class InputFieldTest : private TextMaterials, public UiFixture {
protected:
    InputFieldTest() : UiFixture(content.ContentOptions()) {
        MakeCamera("UICamera", UiLayer, 0);
        auto font = Engine::Font::GetBuiltinResource("Arial.ttf");
        auto* fieldObject = Engine::SceneObject::Create("Field");
        // The object stays inactive until label, placeholder and caret are attached, so the field
        // first becomes active fully wired.
        fieldObject->SetActive(false);
        fieldObject->SetLayer(UiLayer);
        fieldObject->AddComponent<Engine::RectTransform>()->SetSizeDelta({4, 1});
        fieldObject->AddComponent<Engine::BoxCollider2D>()->SetSize({4, 1});
        auto makeLabel = [&](const std::string& name) {
            auto* o = Engine::SceneObject::Create(name, fieldObject->GetTransform());
            o->AddComponent<Engine::RectTransform>()->SetSizeDelta({4, 1});
            auto* text = o->AddComponent<UI::Text>();
            text->SetFont(font);
            return text;
        };
        label = makeLabel("Label");
        label->SetValue("");
        placeholder = makeLabel("Placeholder");
        placeholder->SetValue("Your name");
        auto* caretObject = Engine::SceneObject::Create("Caret", fieldObject->GetTransform());
        caretObject->AddComponent<Engine::SpriteRenderer>()->SetLocalBounds(
            Engine::Bounds({0, 0, 0}, {0.1f, 0.6f, 0}));
        field = fieldObject->AddComponent<UI::InputField>();
        field->SetText(label);
        field->SetPlaceholder(placeholder);
        field->SetCaret(caretObject->GetTransform());
        fieldObject->SetActive(true);
        other = MakeControl<Clickable>("Other", {0, 3, 0});
        subscriptions.emplace_back(field->ValueChanged.Subscribe([this](const std::string& v) { changes.push_back(v); }));
        subscriptions.emplace_back(field->EditEnded.Subscribe([this](const std::string& v) { ended.push_back(v); }));
    }
    bool CaretShown() const { return field->Caret()->GetSceneObject()->ActiveSelf(); }
    // Starts an edit by calling the click handler directly, without a pointer, and returns the
    // keyboard now open.
    std::shared_ptr<TouchScreenKeyboard> Edit() {
        field->OnClick();
        return TouchScreenKeyboard::Current();
    }

    UI::InputField* field = nullptr;
    UI::Text* label = nullptr;
    UI::Text* placeholder = nullptr;
    Clickable* other = nullptr;
    std::vector<std::string> changes;
    std::vector<std::string> ended;
    // Declared after the two lists, so it is destroyed before them; the callbacks push into those
    // lists through this.
    std::vector<Engine::ScopedSubscription> subscriptions;
};

// A value that is too long is refused whole, not shortened: field, label and event list stay as
// they were.
TEST_F(InputFieldTest, AValueBeyondTheLimitIsRefusedWithAWarning) {
    field->SetValue(std::string(100, 'a'));
    ASSERT_EQ(changes.size(), 1u);
    field->SetValue(std::string(101, 'b'));
    EXPECT_TRUE(host.HasLog(Engine::LogType::Warning, "Text length more than maximum characters"));
    EXPECT_EQ(field->Value(), std::string(100, 'a'));
    EXPECT_EQ(label->Value(), std::string(100, 'a'));
    EXPECT_EQ(changes.size(), 1u);
}

// Changes are judged by the raw value, never by the masked label. While the label reads "Name:
// Bo", writing "Bo" raises nothing, but writing "Name: Bo" does.
TEST_F(InputFieldTest, AMaskedFieldShowsTheMaskAndRaisesOnlyOnRealChanges) {
    field->TextMask = "Name: {0}";
    field->SetValue("Bo");
    EXPECT_EQ(label->Value(), "Name: Bo");
    EXPECT_EQ(field->Value(), "Bo");
    EXPECT_FALSE(placeholder->Enabled());
    // The same value again is no change, though the label shows other text.
    field->SetValue("Bo");
    // A value equal to the label's text is a change.
    field->SetValue("Name: Bo");
    EXPECT_EQ(label->Value(), "Name: Name: Bo");
    EXPECT_EQ(changes, (std::vector<std::string>{"Bo", "Name: Bo"}));
    field->SetValue("");
    EXPECT_TRUE(placeholder->Enabled());
}

TEST_F(InputFieldTest, AnEditMirrorsTheKeyboardUntilItIsDoneOrCancelled) {
    for (auto status : {TouchScreenKeyboard::Status::Done, TouchScreenKeyboard::Status::Canceled}) {
        field->SetValue("");
        ended.clear();
        auto keyboard = Edit();
        ASSERT_NE(keyboard, nullptr);
        EXPECT_EQ(keyboard->CharacterLimit(), 100);
        EXPECT_FALSE(keyboard->GetOptions().autocorrection);
        EXPECT_TRUE(field->IsActive());
        EXPECT_FALSE(placeholder->Enabled());
        // A second click keeps the open keyboard.
        field->OnClick();
        EXPECT_EQ(TouchScreenKeyboard::Current(), keyboard);

        InputDriver::TypeOnKeyboard("Bo");
        host.RunFrames(1);
        EXPECT_EQ(field->Value(), "Bo");
        EXPECT_EQ(label->Value(), "Bo");
        // The letter and the finish arrive before the same frame, so the field must take over the
        // last text before it closes the edit. Cancelling keeps the text too: both statuses end
        // with "Bob" and one EditEnded.
        InputDriver::TypeOnKeyboard("b");
        InputDriver::FinishKeyboard(status);
        host.RunFrames(1);
        EXPECT_EQ(field->Value(), "Bob");
        EXPECT_FALSE(field->IsActive());
        EXPECT_FALSE(CaretShown());
        EXPECT_EQ(ended, std::vector<std::string>{"Bob"});
        EXPECT_EQ(TouchScreenKeyboard::Current(), nullptr);
    }
}

TEST_F(InputFieldTest, ThePointerDownOnAnotherControlEndsTheEditButNotOnTheField) {
    field->SetValue("Al");
    Edit();
    Tap(ScreenOf({0, 0}));
    EXPECT_TRUE(field->IsActive());
    EXPECT_TRUE(ended.empty());
    // The same tap ends the edit and still clicks the button. EditEnded is raised although the
    // text was not changed.
    Tap(ScreenOf({0, 3}));
    EXPECT_FALSE(field->IsActive());
    EXPECT_EQ(ended, std::vector<std::string>{"Al"});
    EXPECT_EQ(Count("Other.OnClick"), 1);
}

TEST_F(InputFieldTest, TheCaretBlinksWhileEditingAndSitsAtTheTopOfAnEmptyLabel) {
    EXPECT_FALSE(CaretShown());
    Edit();
    EXPECT_TRUE(CaretShown());
    // Upper anchor: the caret's top (scaled with the label's factor) on the label's top edge.
    EXPECT_EQ(field->Caret()->LocalScale(), glm::vec3(label->FactorSize()));
    const float top = label->GetTransform()->LocalPosition().y + label->Height() / 2;
    EXPECT_NEAR(field->Caret()->LocalPosition().y + field->CaretRenderer()->Bounds().extents.y, top, 1e-5f);
    std::vector<bool> shown;
    // With frames of 0.1 s the caret goes off at the third, 0.3 s after the start, and on again at
    // the sixth; the eighth is only 0.2 s later, so it still shows.
    for (int i = 0; i < 8; ++i) {
        host.RunFrames(1, 0.1f);
        shown.push_back(CaretShown());
    }
    // Toggled at every 0.3 s or more since the last toggle.
    EXPECT_EQ(shown, (std::vector<bool>{true, true, false, false, false, true, true, true}));
}

TEST_F(InputFieldTest, AHeldBackspaceDeletesEveryFiftyMillisecondsAfterTheFirstReport) {
    field->SetValue("abcd");
    struct Step {
        int afterMs;
        bool pressed;
        std::string value;
    };
    // Times add up between deletions: 49 ms is too short, 1 more makes 50 and removes "d", then 30
    // + 30 = 60 removes "c". Releasing the key starts the count afresh, so the press reported 100
    // ms later deletes nothing by itself and the next 50 ms removes "b". Once the field is empty,
    // further reports leave it so.
    const std::vector<Step> steps{
        {0, true, "abcd"},  {49, true, "abcd"}, {1, true, "abc"},  {30, true, "abc"},
        {30, true, "ab"},   {10, false, "ab"},  {100, true, "ab"}, {50, true, "a"},
        {50, true, ""},     {50, true, ""},
    };
    for (const auto& s : steps) {
        Engine::Clock::Advance(Engine::TimeSpan::FromMilliseconds(s.afterMs));
        field->SetBackspacePressed(s.pressed);
        EXPECT_EQ(field->Value(), s.value) << s.afterMs << " " << s.pressed;
    }
}

}  // namespace
}  // namespace UiTests
