/*
 * Checks templates read from JSON, clones of live objects, and config assets loaded as plain
 * structs. Small components defined here cover the ways a field can refer to something: a
 * component, an object, a transform, an interface or a list. An instance has its objects and
 * fields built first, its references resolved next and Awake called last, and Steering records
 * what it sees in Awake to prove that order. Cloning follows the same pattern, with
 * RemapReferences turning references inside the copied tree towards the copy. The fixture must
 * register the component types before a template that names them is instantiated.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Core/Object.h"
#include "Engine/Scene/ReferenceMap.h"
#include "Engine/Scene/Resources.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Template.h"
#include "Engine/Scene/TemplateReader.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Testing/TestHost.h"
#include "ObjectTestSupport.h"
#include "support/TempFolder.h"

using namespace Engine;
using ObjectTests::Journal;
using ObjectTests::Near;
using ObjectTests::Probe;

namespace {

// Not a component itself. It lets a field refer to whatever component implements it, so resolving
// such a reference has to go from the component to the interface type.
struct IHorn {
    virtual ~IHorn() = default;
    virtual int Loudness() const = 0;
};

class Wheel : public Behaviour {
    ENGINE_COMPONENT(Wheel)
public:
    float radius = 0.3f;

    // A key that is missing from the fields leaves the member at its default; the Spare wheel
    // below relies on this and keeps 0.3.
    void ReadFields(const nlohmann::json& fields, TemplateReader& reader) override { reader.Read(fields, "radius", radius); }
};

class Horn : public Behaviour, public IHorn {
    ENGINE_COMPONENT(Horn)
public:
    int loudness = 1;
    int Loudness() const override { return loudness; }
    void ReadFields(const nlohmann::json& fields, TemplateReader& reader) override {
        reader.Read(fields, "loudness", loudness);
    }
};

// Has one member for each kind of reference plus two plain values, so that a single component
// exercises reading, resolving and remapping.
class Steering : public Behaviour {
    ENGINE_COMPONENT(Steering)
public:
    Ref<Wheel> wheel;
    Ref<SceneObject> body;
    Ref<Transform> self;
    Ref<IHorn> horn;
    std::vector<Ref<Wheel>> wheels;
    Ref<SceneObject> outside;  // set by code, outside any template
    glm::vec3 offset{0, 0, 0};
    std::string label = "none";
    // Three outcomes can be told apart: -1 means Awake never ran, -2 means it ran without a wheel,
    // and any other value is the radius the wheel had at that moment.
    float wheelRadiusAtAwake = -1;
    std::string wheelRootAtAwake;

    void ReadFields(const nlohmann::json& fields, TemplateReader& reader) override {
        reader.ReadRef(fields, "wheel", wheel);
        reader.ReadRef(fields, "body", body);
        reader.ReadRef(fields, "self", self);
        reader.ReadRef(fields, "horn", horn);
        reader.ReadRefs(fields, "wheels", wheels);
        reader.Read(fields, "offset", offset);
        reader.Read(fields, "label", label);
    }
    // A reference left out of this list would keep pointing into the original after a clone. The
    // member outside is listed although no file sets it, since remapping leaves targets beyond the
    // cloned tree unchanged. The base class remaps its own references first.
    void RemapReferences(const ReferenceMap& map) override {
        Behaviour::RemapReferences(map);
        map.Remap(wheel, body, self, horn, wheels, outside);
    }

protected:
    // Stores values instead of checking them, because Awake runs inside Instantiate, before the
    // test can look at the object.
    void Awake() override {
        wheelRadiusAtAwake = wheel ? wheel->radius : -2;
        wheelRootAtAwake = wheel ? wheel->GetTransform()->Root()->Name() : "";
    }
};

// Holds an event, so it cannot be copied.
class Radio : public Behaviour {
    ENGINE_COMPONENT_NOT_CLONEABLE(Radio)
public:
    Event<> played;
};

// Reference paths start below the template's root, as in "Body/Wheel". The wheel sits deeper in
// the file than the Steering that refers to it, so references cannot be resolved while the file is
// being walked from the top. "Turbo" is never registered and stands for an unknown type.
const char* CarTemplate = R"({
  "name": "Car", "position": [0, 0, 5],
  "components": [
    { "type": "Steering", "fields": {
        "wheel": { "ref": "Body/Wheel" }, "body": { "ref": "Body" }, "self": { "ref": "" },
        "horn": { "ref": "Body", "component": "Horn" },
        "wheels": [ { "ref": "Body/Wheel" }, null, { "ref": "Body/Spare" } ],
        "offset": [1, 2, 3], "label": "front" } },
    { "type": "Turbo" }
  ],
  "children": [
    { "name": "Body", "layer": 2, "components": [
        { "type": "Horn", "fields": { "loudness": 7 } },
        { "type": "Probe", "enabled": false } ],
      "children": [ { "name": "Wheel", "rotation": [0, 90, 0],
                      "components": [ { "type": "Wheel", "fields": { "radius": 0.45 } } ] },
                    { "name": "Spare", "active": false, "components": [ { "type": "Wheel" } ] } ] }
  ]
})";

class Templates : public ::testing::Test {
protected:
    // Runs for each test, so the registrations are repeated within one process. Without them
    // Wheel, Horn and the others would be logged as unknown components, as happens to Turbo.
    void SetUp() override {
        Journal().clear();
        ObjectTests::RegisterProbe();
        ENGINE_REGISTER_COMPONENT(Wheel);
        ENGINE_REGISTER_COMPONENT(Horn);
        ENGINE_REGISTER_COMPONENT(Steering);
        ENGINE_REGISTER_COMPONENT(Radio);
        content.Write("Templates/Car.json", CarTemplate);
        host.BootEmpty();
    }

    TestSupport::TempFolder content{"objects"};
    TestHost host{content.ContentOptions()};
};

TEST_F(Templates, ATemplateResolvesItsReferencesBeforeAwakeAndSkipsUnknownComponents) {
    auto car = Template::Load("Templates/Car");
    ASSERT_NE(car, nullptr);
    // The same pointer comes back, so a second load shares the template already read.
    EXPECT_EQ(Template::Load("Templates/Car"), car);

    SceneObject* root = car->Instantiate();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->Name(), "Car(Clone)");
    EXPECT_TRUE(host.HasLog(LogType::Error, "Template 'Templates/Car', object 'Car': unknown component type 'Turbo'."));

    auto* steering = root->GetComponent<Steering>();
    ASSERT_NE(steering, nullptr);
    auto* body = root->GetTransform()->Find("Body")->GetSceneObject();
    auto* wheel = root->GetTransform()->Find("Body/Wheel")->GetComponent<Wheel>();
    auto* spare = root->GetTransform()->Find("Body/Spare")->GetComponent<Wheel>();
    EXPECT_EQ(steering->wheel.Get(), wheel);
    EXPECT_EQ(steering->body.Get(), body);
    EXPECT_EQ(steering->self.Get(), root->GetTransform());
    ASSERT_TRUE(steering->horn);
    EXPECT_EQ(steering->horn->Loudness(), 7);
    ASSERT_EQ(steering->wheels.size(), 3u);
    EXPECT_EQ(steering->wheels[0].Get(), wheel);
    // A null in the list keeps its slot as an empty reference, so the spare wheel stays at index
    // 2.
    EXPECT_FALSE(steering->wheels[1]);
    EXPECT_EQ(steering->wheels[2].Get(), spare);
    EXPECT_TRUE(Near(steering->offset, {1, 2, 3}));
    EXPECT_EQ(steering->label, "front");
    EXPECT_FLOAT_EQ(steering->wheelRadiusAtAwake, 0.45f);  // fields were read before any Awake
    // The wheel was already attached below the renamed root when Awake ran.
    EXPECT_EQ(steering->wheelRootAtAwake, "Car(Clone)");
    // Spare has no "fields" at all, so the default from the class stays.
    EXPECT_FLOAT_EQ(spare->radius, 0.3f);

    EXPECT_EQ(body->Layer(), 2);
    EXPECT_FALSE(body->GetComponent<Probe>()->Enabled());
    EXPECT_TRUE(Near(root->GetTransform()->Position(), {0, 0, 5}));
    EXPECT_TRUE(Near(wheel->GetTransform()->Forward(), {1, 0, 0}));
    EXPECT_FALSE(spare->GetSceneObject()->ActiveSelf());
}

TEST_F(Templates, BadReferencesAndFieldsAreLoggedWithTheirPlaceAndKeepTheDefault) {
    // Built straight from parsed JSON, with the second argument as the name used in messages. Each
    // bad field fails on its own: a path that does not exist, a plain string where a reference
    // belongs, a component the object does not have, a number for a string, and an array that is
    // too short.
    Template t(nlohmann::json::parse(R"({ "name": "Broken", "components": [ { "type": "Steering", "fields": {
        "wheel": { "ref": "Nope" }, "body": "Body", "horn": { "ref": "", "component": "Wheel" },
        "label": 12, "offset": [1, 2] } }, { "type": "Horn", "fields": { "loudness": 1e20 } } ] })"),
               "Broken");
    SceneObject* o = t.Instantiate();
    ASSERT_NE(o, nullptr);
    auto* s = o->GetComponent<Steering>();
    EXPECT_FALSE(s->wheel);
    EXPECT_EQ(s->label, "none");
    // The two numbers that were given are not applied either; the result is the full default and
    // not (1, 2, 0).
    EXPECT_TRUE(Near(s->offset, {0, 0, 0}));
    EXPECT_TRUE(host.HasLog(LogType::Error,
                            "Template 'Broken', object 'Broken', Steering: field 'wheel' refers to 'Nope', which is not in the template."));
    EXPECT_TRUE(host.HasLog(LogType::Error, "field 'body' must be a reference"));
    EXPECT_TRUE(host.HasLog(LogType::Error, "has no 'Wheel' component that is a IHorn"));
    EXPECT_TRUE(host.HasLog(LogType::Error, "cannot read field 'label'"));
    EXPECT_TRUE(host.HasLog(LogType::Error, "cannot read field 'offset'"));
    // 1e20 has no fraction but is far beyond the range of an int, so it is refused instead of
    // converted.
    EXPECT_TRUE(host.HasLog(LogType::Error, "Horn: cannot read field 'loudness': \"loudness\" must be a whole number"));
    EXPECT_EQ(o->GetComponent<Horn>()->loudness, 1);
}

TEST_F(Templates, MissingTemplatesAnswerNullAndBadOnesAreLogged) {
    EXPECT_EQ(Template::Load("Templates/None"), nullptr);
    // Checked before the bad file is written: a missing template is a normal answer and leaves no
    // log entry, while an unreadable one gives null and an error.
    EXPECT_TRUE(host.Log().empty());
    content.Write("Templates/Bad.json", R"({ "name": "Bad", "children": {} })");
    EXPECT_EQ(Template::Load("Templates/Bad"), nullptr);
    EXPECT_TRUE(host.HasLog(LogType::Error, "\"children\" must be an array"));
    // The constructor has no null to return, so it throws where Load would log.
    EXPECT_THROW(Template(nlohmann::json::array(), "List"), std::runtime_error);
    std::string deep;
    // Two levels per round make 50,000 levels, the same depth limit as for scene files.
    for (int i = 0; i < 25'000; ++i) deep += R"({ "children": [ )";
    for (int i = 0; i < 25'000; ++i) deep += "] }";
    content.Write("Templates/Deep.json", deep);
    EXPECT_EQ(Template::Load("Templates/Deep"), nullptr);
    EXPECT_TRUE(host.HasLog(LogType::Error, "Templates/Deep.json nests arrays and objects deeper than 256 levels"));
}

TEST_F(Templates, ATemplateUnderAParentTakesItsPlacementAsLocalOrAsWorld) {
    auto car = Template::Load("Templates/Car");
    auto* lot = SceneObject::Create("Lot")->GetTransform();
    lot->SetPosition({10, 0, 0});
    // The template's position (0, 0, 5) is taken as local to the lot at (10, 0, 0), which gives
    // (10, 0, 5) in the world.
    auto* local = car->Instantiate(lot);
    EXPECT_EQ(local->GetTransform()->Parent(), lot);
    EXPECT_TRUE(Near(local->GetTransform()->Position(), {10, 0, 5}));
    // With true the same position is a world position, so the parent's offset has no effect on it.
    auto* world = car->Instantiate(lot, true);
    EXPECT_TRUE(Near(world->GetTransform()->Position(), {0, 0, 5}));
    // A position passed by the caller replaces the template's and is a world position even with a
    // parent. The quaternion takes w first, so this one is no rotation.
    auto* placed = Object::Instantiate(*car, glm::vec3(3, 3, 3), glm::quat(1, 0, 0, 0), lot);
    EXPECT_TRUE(Near(placed->GetTransform()->Position(), {3, 3, 3}));
    EXPECT_EQ(lot->ChildCount(), 3);
}

TEST_F(Templates, AResourceTemplateLoadsThroughResources) {
    // The Resources folder and the .json ending belong to the file path but not to the name passed
    // to Load.
    content.Write("Resources/Prefabs/Cone.json", R"({ "name": "Cone", "components": [ { "type": "Wheel" } ] })");
    auto cone = Resources::Load<Template>("Prefabs/Cone");
    ASSERT_NE(cone, nullptr);
    EXPECT_NE(cone->Instantiate()->GetComponent<Wheel>(), nullptr);
}

// ---- clones ----

TEST_F(Templates, ACloneIsNamedAfterItsOriginalAndItsInnerReferencesPointIntoTheClone) {
    SceneObject* car = Template::Load("Templates/Car")->Instantiate();
    auto* outsider = SceneObject::Create("Outsider");
    auto* original = car->GetComponent<Steering>();
    // Set by hand to an object beyond the car's tree, to have one reference that cloning must not
    // redirect.
    original->outside = outsider;
    // Disabled after its Awake, so the copy has to take over the live state and not the state from
    // the template.
    original->SetEnabled(false);
    car->GetTransform()->SetPosition({4, 0, 0});
    // Drops the entries made while the car was instantiated, so the comparison at the end sees the
    // clone's callbacks alone.
    Journal().clear();

    SceneObject* clone = Object::Instantiate(*car);
    ASSERT_NE(clone, nullptr);
    // The source is itself an instance named "Car(Clone)", and each copy adds the suffix once
    // more. Just the root is renamed; children such as Body keep their names.
    EXPECT_EQ(clone->Name(), "Car(Clone)(Clone)");
    EXPECT_EQ(clone->GetTransform()->GetChild(0)->Name(), "Body");
    EXPECT_NE(clone->GetInstanceID(), car->GetInstanceID());
    EXPECT_TRUE(Near(clone->GetTransform()->Position(), {4, 0, 0}));

    auto* copy = clone->GetComponent<Steering>();
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, original);
    EXPECT_FALSE(copy->Enabled());
    EXPECT_EQ(copy->label, "front");
    auto* cloneWheel = clone->GetTransform()->Find("Body/Wheel")->GetComponent<Wheel>();
    // The values were copied from the original, whose references point at its own wheel; the
    // remapping is what makes them point at the clone's.
    EXPECT_EQ(copy->wheel.Get(), cloneWheel);
    EXPECT_FLOAT_EQ(cloneWheel->radius, 0.45f);
    EXPECT_EQ(copy->body.Get(), clone->GetTransform()->Find("Body")->GetSceneObject());
    EXPECT_EQ(copy->self.Get(), clone->GetTransform());
    EXPECT_EQ(copy->horn.Get(), clone->GetTransform()->Find("Body")->GetComponent<Horn>());
    EXPECT_EQ(copy->wheels[2].Get(), clone->GetTransform()->Find("Body/Spare")->GetComponent<Wheel>());
    EXPECT_EQ(copy->outside.Get(), outsider);  // outside the cloned tree: unchanged
    // The original must come through unchanged: remapping is applied to the copy, not to the
    // source.
    EXPECT_EQ(original->wheel->GetSceneObject()->GetTransform()->Root(), car->GetTransform());
    EXPECT_EQ(copy->wheelRootAtAwake, "Car(Clone)(Clone)");  // Awake ran after the remapping

    // The clone's own lifecycle: the disabled probe wakes but is not enabled.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Body.Awake"}));
}

TEST_F(Templates, ClonesUnderAParentAndOfAComponent) {
    auto* original = SceneObject::Create("Crate");
    original->AddComponent<Wheel>()->radius = 2;
    original->GetTransform()->SetPosition({1, 1, 1});
    auto* shelf = SceneObject::Create("Shelf")->GetTransform();
    shelf->SetPosition({0, 5, 0});

    // The original's (1, 1, 1) becomes local to the shelf at (0, 5, 0), so the clone stands at (1,
    // 6, 1).
    auto* local = Object::Instantiate(*original, shelf);
    EXPECT_TRUE(Near(local->GetTransform()->Position(), {1, 6, 1}));
    // Keeps the world position instead, so the local height has to become 1 - 5 = -4.
    auto* kept = Object::Instantiate(*original, shelf, true);
    EXPECT_TRUE(Near(kept->GetTransform()->Position(), {1, 1, 1}));
    EXPECT_TRUE(Near(kept->GetTransform()->LocalPosition(), {1, -4, 1}));

    // Cloning a component clones the object that carries it and returns the matching component on
    // the copy.
    Wheel* wheelCopy = Object::Instantiate(*original->GetComponent<Wheel>());
    ASSERT_NE(wheelCopy, nullptr);
    EXPECT_NE(wheelCopy->GetSceneObject(), original);
    EXPECT_EQ(wheelCopy->GetSceneObject()->Name(), "Crate(Clone)");
    EXPECT_FLOAT_EQ(wheelCopy->radius, 2);

    // Cloning under itself copies the tree as it was.
    auto* self = Object::Instantiate(*original, original->GetTransform());
    // The new copy becomes a child of its own source. If children were read after it was attached,
    // it would find itself among them; instead it has none, and the source has exactly one.
    EXPECT_EQ(self->GetTransform()->ChildCount(), 0);
    EXPECT_EQ(original->GetTransform()->ChildCount(), 1);
}

TEST_F(Templates, AComponentThatCannotBeCopiedIsLeftOutOfTheCloneWithAnError) {
    auto* o = SceneObject::Create("Stereo");
    o->AddComponent<Radio>();
    o->AddComponent<Wheel>();
    SceneObject* clone = Object::Instantiate(*o);
    // One component that cannot be cloned does not stop the rest: the clone is still made, with
    // its Wheel, and the gap is logged with the object's name.
    EXPECT_EQ(clone->GetComponent<Radio>(), nullptr);
    EXPECT_NE(clone->GetComponent<Wheel>(), nullptr);
    EXPECT_TRUE(host.HasLog(LogType::Error, "Instantiate of 'Stereo' leaves out its Radio"));
}

// ---- config assets ----

struct StationConfig {
    int bays = 3;
    float serviceSeconds = 12.5f;
    std::string title = "Station";
    std::vector<int> prices;
};
// The variant with defaults fills missing keys from a default-constructed struct, so a file may
// list just what differs. A value of the wrong type still throws, which the "many" case below
// relies on.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(StationConfig, bays, serviceSeconds, title, prices)

struct Greeting {
    std::string text;
    // Gives the type its own way to be read, used by Resources in place of a generated conversion.
    // A missing "who" makes at() throw.
    static Greeting FromJson(const nlohmann::json& j) { return Greeting{"Hello, " + j.at("who").get<std::string>()}; }
};

TEST_F(Templates, ConfigAssetsLoadFromResourcesWithTheirDefaultsAndAreCached) {
    // Leaves out serviceSeconds and title on purpose, so that the checks below find the defaults
    // 12.5 and "Station".
    content.Write("Resources/Config/Station.json", R"({ "bays": 5, "prices": [1, 2] })");
    content.Write("Resources/Greeting.json", R"({ "who": "driver" })");
    auto station = Resources::Load<StationConfig>("Config/Station");
    ASSERT_NE(station, nullptr);
    EXPECT_EQ(station->bays, 5);
    EXPECT_FLOAT_EQ(station->serviceSeconds, 12.5f);
    EXPECT_EQ(station->title, "Station");
    EXPECT_EQ(station->prices, (std::vector<int>{1, 2}));
    // Equal pointers mean one shared, cached asset, so callers see the same object.
    EXPECT_EQ(Resources::Load<StationConfig>("Config/Station"), station);
    EXPECT_EQ(Resources::Load<Greeting>("Greeting")->text, "Hello, driver");

    EXPECT_EQ(Resources::Load<StationConfig>("Config/Missing"), nullptr);
    // A missing asset gives null silently, as with templates, so callers have to check the result
    // themselves.
    EXPECT_TRUE(host.Log().empty());

    // Cut off after the key, so parsing itself fails. The next file is valid JSON with a value
    // that does not fit the struct, and the log tells the two apart.
    content.Write("Resources/Config/Broken.json", R"({ "bays": )");
    EXPECT_EQ(Resources::Load<StationConfig>("Config/Broken"), nullptr);
    EXPECT_TRUE(host.HasLog(LogType::Error, "The resource 'Config/Broken' is not valid JSON"));
    content.Write("Resources/Config/Wrong.json", R"({ "bays": "many" })");
    EXPECT_EQ(Resources::Load<StationConfig>("Config/Wrong"), nullptr);
    EXPECT_TRUE(host.HasLog(LogType::Error, "The resource 'Config/Wrong' couldn't be read as StationConfig"));
}

}  // namespace
