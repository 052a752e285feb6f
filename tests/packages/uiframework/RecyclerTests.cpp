/*
 * Runs the recycler against a small content folder written for these tests and follows elements
 * from template to copy, into the pool and out again. Options writes the templates and the
 * recycler list before the host boots, because the lookup table is built during the boot. The test
 * components write their callbacks to the shared journal, which the fixture clears after booting,
 * so a test sees the calls it caused itself. Entries carry the node's name, which tells pre-pooled
 * copies, \"(Clone)\", from handed-out ones, \"[Recyclable]\".
 */
#include "ScreenFixture.h"

#include "Engine/Async/Routine.h"
#include "Engine/Scene/RoutineBehaviour.h"
#include "UIFramework/Element/TouchableElement.h"
#include "UIFramework/Recycler/Blocker.h"

namespace UiScreenTests {

// Records the recycler's calls in the journal.
class Fade : public UI::Element, public UI::ICreatable, public UI::IReceivable, public UI::IReleasable {
    ENGINE_COMPONENT(Fade)
public:
    Fade() = default;
    Fade(const Fade& other) = default;
    // Note adds the node's name and the callback as one entry, such as \"Fade
    // [Recyclable].OnCreate\".
    void OnCreate() override { Note(*this, "OnCreate"); }
    void OnReceived() override { Note(*this, "OnReceived"); }
    void OnReleased() override { Note(*this, "OnReleased"); }
};

// No template carries this type itself; a request for it has to be met by a listed subclass.
class Message : public UI::Element, public UI::IRecyclable {
    ENGINE_COMPONENT(Message)
public:
    Message() = default;
    Message(const Message& other) = default;
};
// Its template is written inactive, and it stands after Banner in the list.
class Toast : public Message {
    ENGINE_COMPONENT(Toast)
public:
    Toast() = default;
    Toast(const Toast& other) = default;
};
class Banner : public Message {
    ENGINE_COMPONENT(Banner)
public:
    Banner() = default;
    Banner(const Banner& other) = default;
};
// Missing from the recycler list on purpose, for requests without a template; the trim test adds
// one by hand.
class Unlisted : public UI::Element, public UI::IRecyclable {
    ENGINE_COMPONENT(Unlisted)
public:
    Unlisted() = default;
    Unlisted(const Unlisted& other) = default;
};
// A recyclable that is not an element: pre-pooling refuses it.
class NotAnElement : public Engine::Behaviour, public UI::IRecyclable {
    ENGINE_COMPONENT(NotAnElement)
public:
    NotAnElement() = default;
    NotAnElement(const NotAnElement& other) = default;
};

// Gives the routine form of pre-pooling an object to run on.
class Runner : public Engine::RoutineBehaviour {
    ENGINE_COMPONENT(Runner)
public:
    Runner() = default;
    Runner(const Runner& other) = default;
};

// A recycler asset of its own: an empty list unless a test adds templates.
class RecyclerTest : public ScreenFixture {
protected:
    // The table is built once the first scene is there, so the templates come with the asset.
    static Engine::HostOptions Options(const TestSupport::TempFolder& content) {
        // The templates name their components as text, so the types have to be registered before
        // such a template is read.
        ENGINE_REGISTER_COMPONENT(UiScreenTests::Fade);
        ENGINE_REGISTER_COMPONENT(UiScreenTests::Banner);
        ENGINE_REGISTER_COMPONENT(UiScreenTests::Toast);
        ENGINE_REGISTER_COMPONENT(UiScreenTests::NotAnElement);
        auto one = [&](const std::string& name, const std::string& type, bool active = true) {
            // For example, one(\"Toast\", \"Toast\", false) writes { \"name\": \"Toast\",
            // \"active\": false, \"components\": [ { \"type\": \"Toast\" } ] }. The arguments go
            // in unescaped, so they must not hold quotes or backslashes.
            content.WriteResource("T/" + name, R"({ "name": ")" + name + R"(", "active": )" + (active ? "true" : "false") +
                                           R"(, "components": [ { "type": ")" + type + R"(" } ] })");
        };
        one("Fade", "Fade");
        one("Banner", "Banner");
        one("Toast", "Toast", false);
        one("Odd", "NotAnElement");
        // No components at all, so the recycler finds nothing recyclable on it.
        content.WriteResource("T/Plain", R"({ "name": "Plain" })");
        // The order matters: Banner stands before Toast and therefore answers for their common
        // base. The null entry at the end stands for a template that is gone.
        content.WriteResource("UI/Recycler", R"({ "_recyclelables": [
            { "Count": 3, "Template": "T/Fade" }, { "Template": "T/Plain" }, { "Template": "T/Banner" },
            { "Template": "T/Toast" }, { "Template": "T/Odd" }, { "Template": null } ] })");
        return content.ContentOptions();
    }
    RecyclerTest() : ScreenFixture(Options(content)) {}

    // Static because the constructor passes it to the base class, before any ordinary member
    // exists. The tests share the folder, and Options writes the same files again for each.
    static inline TestSupport::TempFolder content{"ui-content"};
};

TEST(RecyclerConfigTest, ACountThatDoesNotFitIsRefusedNamingItsField) {
    // One value far too large, one just past the largest 32-bit int (2147483647), and one that is
    // not whole.
    for (const char* count : {"1e20", "2147483648", "1.5"}) {
        SCOPED_TRACE(count);
        UI::Recycler recycler;
        try {
            recycler.FromJson(nlohmann::json::parse(std::string(R"({"_recyclelables": [{"Count": )") + count + "}]}"));
            // Reached when FromJson did not throw.
            ADD_FAILURE() << "accepted";
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find("\"Count\" must be a whole number"), std::string::npos);
        }
    }
}

TEST_F(RecyclerTest, AReleasedElementComesBackTheSameActiveWithoutParentAndAtScaleOne) {
    Fade* fade = UI::Recycler::Get<Fade>();
    ASSERT_NE(fade, nullptr);
    EXPECT_EQ(fade->GetSceneObject()->Name(), "Fade [Recyclable]");
    auto* owner = Engine::SceneObject::Create("Window");
    fade->GetTransform()->SetParent(owner->GetTransform());
    // Parent and scale are changed here so that their reset can be seen after the round trip.
    fade->GetTransform()->SetLocalScale({3, 3, 3});

    UI::Recycler::Release(fade);
    EXPECT_FALSE(fade->GetSceneObject()->ActiveSelf());
    // While parked, the element hangs under the recycler's root, inactive and at the origin.
    EXPECT_EQ(fade->GetTransform()->Parent(), UI::Recycler::Root());
    EXPECT_EQ(fade->GetTransform()->LocalPosition(), glm::vec3(0));

    Fade* again = UI::Recycler::Get<Fade>();
    EXPECT_EQ(again, fade);
    EXPECT_TRUE(again->GetSceneObject()->ActiveSelf());
    EXPECT_EQ(again->GetTransform()->Parent(), nullptr);
    EXPECT_EQ(again->GetTransform()->LocalScale(), glm::vec3(1));
    // OnCreate appears once, since the second Get reuses the object; OnReceived comes with each
    // Get.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Fade [Recyclable].OnCreate", "Fade [Recyclable].OnReceived",
                                                   "Fade [Recyclable].OnReleased", "Fade [Recyclable].OnReceived"}));
}

TEST_F(RecyclerTest, ABaseTypeIsServedByTheFirstListedSubclassAndAnUnknownTypeIsLoggedEachTime) {
    Message* first = UI::Recycler::Get<Message>();
    Message* second = UI::Recycler::Get<Message>();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(dynamic_cast<Banner*>(first), nullptr);
    EXPECT_NE(dynamic_cast<Banner*>(second), nullptr);
    EXPECT_NE(first, second);
    // Asked for by its own type, Toast is found although Banner stands before it.
    EXPECT_NE(dynamic_cast<Toast*>(UI::Recycler::Get<Toast>()), nullptr);

    EXPECT_EQ(UI::Recycler::Get<Unlisted>(), nullptr);
    EXPECT_EQ(UI::Recycler::Get<Unlisted>(), nullptr);
    EXPECT_EQ(host.CountLog("[Recycler] Hasn't blueprint with type of Unlisted"), 2);
}

TEST_F(RecyclerTest, AnInactiveTemplateIsHandedOutInactiveFirstAndActiveFromTheQueue) {
    Toast* toast = UI::Recycler::Get<Toast>();
    ASSERT_NE(toast, nullptr);
    // A fresh copy keeps the template's inactive state; one that comes back from the pool is
    // switched on.
    EXPECT_FALSE(toast->GetSceneObject()->ActiveSelf());
    UI::Recycler::Release(toast);
    EXPECT_EQ(UI::Recycler::Get<Toast>(), toast);
    EXPECT_TRUE(toast->GetSceneObject()->ActiveSelf());
}

TEST_F(RecyclerTest, ReleasingNothingIsIgnoredAndTheReferenceFormEmptiesTheVariable) {
    // The type is spelled out because it cannot be deduced from nullptr.
    UI::Recycler::Release<Fade>(nullptr);
    Engine::Ref<Fade> held = UI::Recycler::Get<Fade>();
    // The plain pointer is kept to recognise the object, since releasing through the Ref clears
    // the Ref.
    Fade* raw = held.Get();
    UI::Recycler::Release(held);
    EXPECT_FALSE(held);
    EXPECT_EQ(UI::Recycler::Get<Fade>(), raw);
}

TEST_F(RecyclerTest, GetFromASourcePoolsUnderItsTypeAndActivatesTheCopy) {
    // The source is inactive itself and sits under an inactive holder, yet its copy must come out
    // active, unlike a first copy requested by type.
    auto* source = MakeTemplate<Toast>("Toast", false)->GetComponent<Toast>();
    Toast* copy = UI::Recycler::Get(*source);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, source);
    EXPECT_TRUE(copy->GetSceneObject()->ActiveSelf());
    EXPECT_EQ(copy->GetSceneObject()->Name(), "Toast [Recyclable]");
    UI::Recycler::Release(copy);
    // A later request with the same source takes the released copy from the pool.
    EXPECT_EQ(UI::Recycler::Get(*source), copy);
}

TEST_F(RecyclerTest, ATemplateWithoutARecyclableIsSkippedWithAnError) {
    // Nothing is called first: the error was already logged while the fixture booted.
    EXPECT_TRUE(host.HasLog(Engine::LogType::Error, "Missing IRecyclable component on Plain"));
}

TEST_F(RecyclerTest, PrePoolParksEachCountAndASecondCallOnlyWarns) {
    UI::Recycler::PrePool().Forget();
    // The task was started without anyone waiting for it, so frames have to run until it is done.
    host.RunFrames(2);
    EXPECT_EQ(UI::Recycler::CurrentState(), UI::Recycler::State::Initialized);
    EXPECT_TRUE(host.HasLog(Engine::LogType::Error, "[Recycler] SceneNode is not Element: Odd(Clone)"));
    // Pre-pooling calls OnCreate while the node still has its clone name. The count is the 3 from
    // the recycler list.
    EXPECT_EQ(Count("Fade(Clone).OnCreate"), 3);

    UI::Recycler::PrePool().Forget();
    EXPECT_TRUE(host.HasLog(Engine::LogType::Warning,
                            "[Recycler] Not necessary many call, current state is Initialized"));
    EXPECT_EQ(Count("Fade(Clone).OnCreate"), 3);

    // The parked copies are handed out before a new one is made.
    Journal().clear();
    for (int i = 0; i < 3; ++i) ASSERT_NE(UI::Recycler::Get<Fade>(), nullptr);
    EXPECT_EQ(Count("Fade [Recyclable].OnReceived"), 3);
    // OnCreate already ran when the copies were parked and must not run again on the way out.
    EXPECT_EQ(Count("Fade [Recyclable].OnCreate"), 0);
}

TEST_F(RecyclerTest, TheRoutineFormMakesOneCopyPerFrameThenCompletes) {
    // Cuts the list down to its first entry, Fade, so that two copies are all the work there is.
    UI::Recycler::Recyclables().resize(1);
    UI::Recycler::Recyclables()[0].Count = 2;
    bool completed = false;
    auto* runner = Engine::SceneObject::Create("Runner")->AddComponent<Runner>();
    runner->StartRoutine(UI::Recycler::PrePool([&] { completed = true; }));
    // The first copy is made inside StartRoutine, before any frame. The second takes one frame,
    // and the callback comes one frame after that.
    EXPECT_EQ(Count("Fade(Clone).OnCreate"), 1);
    host.RunFrames(1);
    EXPECT_EQ(Count("Fade(Clone).OnCreate"), 2);
    EXPECT_FALSE(completed);
    host.RunFrames(1);
    EXPECT_TRUE(completed);
}

TEST_F(RecyclerTest, TrimDropsNeighbouringMissingTemplates) {
    auto& list = UI::Recycler::Recyclables();
    // The asset's list ends with a null template, so this puts two missing entries side by side. A
    // removal loop that steps on after erasing would skip the second one.
    list.emplace_back();
    UI::Recycler::Add(MakeTemplate<Fade>("Fade 2"), typeid(Fade));  // a Fade is listed: not added
    UI::Recycler::Add(MakeTemplate<Unlisted>("Unlisted"), typeid(Unlisted));
    // Six entries from the asset, the empty one and Unlisted.
    ASSERT_EQ(list.size(), 8u);
    UI::Recycler::Trim();
    std::vector<std::string> names;
    // Template() is used without a check, so a missing entry that survived Trim would break this
    // loop.
    for (auto& entry : list) names.push_back(entry.Template()->Name());
    EXPECT_EQ(names, (std::vector<std::string>{"Fade", "Plain", "Banner", "Toast", "Odd", "Unlisted"}));
}

TEST_F(RecyclerTest, TheGeneratedBlockerTemplateServesBlockersWhenTheListHasNone) {
    // Neither the asset nor this test lists a blocker, yet the request gets one instead of null,
    // with a collider and a touchable element already on it.
    UI::Blocker* blocker = UI::Recycler::Get<UI::Blocker>();
    ASSERT_NE(blocker, nullptr);
    EXPECT_EQ(blocker->GetSceneObject()->Name(), "Blocker [Recyclable]");
    EXPECT_NE(blocker->GetSceneObject()->GetComponent<Engine::BoxCollider2D>(), nullptr);
    EXPECT_NE(blocker->GetSceneObject()->GetComponent<UI::TouchableElement>(), nullptr);
}

}  // namespace UiScreenTests
