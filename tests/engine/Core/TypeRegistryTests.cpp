/*
 * Checks how Engine::TypeRegistry finds, creates and names types, using a few small services
 * behind two interfaces. Register fills the registry, and a test that needs those entries calls it
 * first, so it passes alone or after the others. Nothing here empties the registry between tests,
 * so they count on repeated registration changing nothing. The last test fills it through the
 * engine's own registration chain instead.
 */
#include <memory>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "Engine/Core/TypeRegistry.h"
#include "Engine/Scene/Behaviour.h"
#include "Engine/Scene/Transform.h"
#include "support/TypeRegistration.h"

namespace RegistryTests {

struct IService {
    virtual ~IService() = default;
    virtual std::string Hello() const = 0;
};
// A second interface, which no type is registered under. It is reached by casting an object that
// was created as an IService.
struct IPausable {
    virtual ~IPausable() = default;
};

struct AudioService : IService, IPausable {
    std::string Hello() const override { return "audio"; }
};
struct SaveService : IService {
    std::string Hello() const override { return "save"; }
};
namespace Other {
// Has the same short name as the SaveService of the enclosing namespace, so a lookup needs the
// full name or the C++ type to reach this one.
struct SaveService : IService {
    std::string Hello() const override { return "other save"; }
};
}  // namespace Other
// Absent from Register, so its names have to be derived from the C++ type name.
struct Unregistered : IService {
    std::string Hello() const override { return "?"; }
};

class Lamp : public Engine::Behaviour {
    ENGINE_COMPONENT(Lamp)
};

// The order of the two SaveService lines matters: swapped, Create("SaveService") would give the
// service that says "other save".
void Register() {
    Engine::TypeRegistry::Register<IService, AudioService>("AudioService", "Geartide.Services.AudioService");
    Engine::TypeRegistry::Register<IService, SaveService>("SaveService", "Geartide.Services.SaveService");
    Engine::TypeRegistry::Register<IService, Other::SaveService>("SaveService", "Other.SaveService");
    ENGINE_REGISTER_COMPONENT(RegistryTests::Lamp);
}

using Engine::TypeRegistry;

TEST(TypeRegistry, FindsByFullNameThenShortNameAndCreates) {
    Register();
    const auto* audio = TypeRegistry::Find<IService>("AudioService");
    ASSERT_NE(audio, nullptr);
    EXPECT_EQ(audio->fullName, "Geartide.Services.AudioService");
    EXPECT_EQ(audio->type, std::type_index(typeid(AudioService)));
    // Both names lead to the same entry, so the pointers can be compared, not just the contents.
    EXPECT_EQ(TypeRegistry::Find<IService>("Geartide.Services.AudioService"), audio);
    EXPECT_EQ(TypeRegistry::Create<IService>("AudioService")->Hello(), "audio");
    // A short name shared by two types names the first registered; full names tell them apart.
    EXPECT_EQ(TypeRegistry::Create<IService>("SaveService")->Hello(), "save");
    EXPECT_EQ(TypeRegistry::Create<IService>("Other.SaveService")->Hello(), "other save");
    EXPECT_EQ(TypeRegistry::Find<IService>("Nope"), nullptr);
    // An unknown name gives null from Create as it does from Find; neither throws.
    EXPECT_EQ(TypeRegistry::Create<IService>("Nope"), nullptr);
    // Each base type has its own table.
    EXPECT_EQ(TypeRegistry::Find<Engine::Component>("AudioService"), nullptr);
    // The lookup by C++ type is not ambiguous where the short name is: it gives this SaveService
    // and not Other's.
    EXPECT_EQ(TypeRegistry::Find<IService>(std::type_index(typeid(SaveService)))->fullName,
              "Geartide.Services.SaveService");
}

TEST(TypeRegistry, NamesAreTheShortRegisteredNamesOrTheCppNameWithoutNamespaces) {
    Register();
    std::unique_ptr<IService> s = TypeRegistry::Create<IService>("Other.SaveService");
    // The static type here is IService, so the name has to come from the object's dynamic type.
    EXPECT_EQ(TypeRegistry::NameOf(*s), "SaveService");
    EXPECT_EQ(TypeRegistry::FullNameOf(typeid(*s)), "Other.SaveService");
    EXPECT_EQ(TypeRegistry::NameOf<AudioService>(), "AudioService");
    EXPECT_EQ(TypeRegistry::NameOf<Unregistered>(), "Unregistered");
    // Without an entry the full name is the C++ name with dots for colons:
    // RegistryTests::Unregistered becomes RegistryTests.Unregistered.
    EXPECT_EQ(TypeRegistry::FullNameOf(typeid(Unregistered)), "RegistryTests.Unregistered");
    EXPECT_EQ(TypeRegistry::NameOf<Engine::Transform>(), "Transform");

    const auto* lamp = TypeRegistry::Find<Engine::Component>("Lamp");
    ASSERT_NE(lamp, nullptr);
    EXPECT_EQ(lamp->fullName, "RegistryTests.Lamp");
    EXPECT_NE(dynamic_cast<Lamp*>(lamp->Create().get()), nullptr);
}

TEST(TypeRegistry, RegisteringAgainIsHarmlessButATakenNameIsAnError) {
    Register();
    Register();
    // Three stands for AudioService and the two SaveServices, however often Register has run in
    // this process.
    EXPECT_EQ(TypeRegistry::All<IService>().size(), 3u);
    // A new type under a full name that is taken. The extra parentheses keep the macro from
    // splitting its argument at the template's comma.
    EXPECT_THROW((TypeRegistry::Register<IService, Unregistered>("Whatever", "Geartide.Services.AudioService")),
                 std::logic_error);
    // The reverse case: a type that is already registered may not come back under other names.
    EXPECT_THROW((TypeRegistry::Register<IService, AudioService>("Audio", "Audio")), std::logic_error);
    // The refused call must leave nothing behind, neither its short name nor an entry for the
    // type, or the lookups below would change.
    EXPECT_EQ(TypeRegistry::Find<IService>("Whatever"), nullptr);
    EXPECT_EQ(TypeRegistry::NameOf<Unregistered>(), "Unregistered");
    EXPECT_EQ(TypeRegistry::All<IService>().size(), 3u);
}

TEST(TypeRegistry, IsAQuestionsGoThroughTheObjects) {
    Register();
    auto audio = TypeRegistry::Create<IService>("AudioService");
    auto save = TypeRegistry::Create<IService>("SaveService");
    EXPECT_TRUE(TypeRegistry::IsA<IPausable>(*audio));
    EXPECT_FALSE(TypeRegistry::IsA<IPausable>(save.get()));
    // CreateAs finds the type in the table of the first interface and gives the object as the
    // second. SaveService is found as well, but is no IPausable, so the result is null.
    EXPECT_NE((TypeRegistry::CreateAs<IService, IPausable>("AudioService")), nullptr);
    EXPECT_EQ((TypeRegistry::CreateAs<IService, IPausable>("SaveService")), nullptr);
}

TEST(TypeRegistry, CppNamesSplitIntoShortAndDottedNames) {
    using Engine::detail::FullTypeName;
    using Engine::detail::ShortTypeName;
    EXPECT_EQ(ShortTypeName("Geartide::Core::Station"), "Station");
    EXPECT_EQ(ShortTypeName(" ::Station "), "Station");
    // Colons inside template arguments are no place to cut: cutting at the last pair would leave
    // "Car>".
    EXPECT_EQ(ShortTypeName("Pool<Geartide::Car>"), "Pool<Geartide::Car>");
    EXPECT_EQ(FullTypeName("Geartide::Core::Station"), "Geartide.Core.Station");
}

// The components that scenes and templates name, from every concern of the engine.
TEST(TypeRegistry, TheEnginesChainRegistersTheComponentsScenesName) {
    TestSupport::RegisterTypes();
    for (const char* name : {"Camera", "ParticleSystemRenderer", "BoxCollider", "SphereCollider", "CapsuleCollider",
                             "RectTransform", "FitCamera", "BoxCollider2D", "CircleCollider2D", "CapsuleCollider2D"}) {
        SCOPED_TRACE(name);
        const auto* info = TypeRegistry::Find<Engine::Component>(name);
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->fullName, std::string("Engine.") + name);
        // Closes the circle: name to entry, entry to a new component, and the component back to
        // the same name.
        EXPECT_EQ(TypeRegistry::NameOf(*info->Create()), name);
    }
}

}  // namespace RegistryTests
