/*
 * Checks disposal that runs once, the factories, the shared instances and the id strings built
 * from the application names and a type. The disposal and factory tests count calls, because what
 * they promise is how often a function runs. The id tests work on names that are shared by the
 * whole process, so their fixture sets them before each test and clears them afterwards.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "CommonTools/Disposable.h"
#include "CommonTools/Factories/LambdaFactory.h"
#include "CommonTools/Factories/PlatformFactory.h"
#include "CommonTools/Identity.h"
#include "CommonTools/Templates/InstanceTemplate.h"

using namespace Vantor::Common;

namespace Shop::Data {
// Only its name matters. It stands outside the unnamed namespace so that its full name is plain
// Shop::Data::Item, which the id tests expect as Shop_Data_Item.
struct Item {};
}  // namespace Shop::Data

namespace {

class CountingDisposable : public Disposable {
public:
    int disposals = 0;
    bool fail = false;

protected:
    void OnDispose() override {
        // Counted before the throw, so that a cleanup that fails is counted as well.
        ++disposals;
        if (fail) throw std::runtime_error("cleanup failed");
    }
};

TEST(DisposableTest, DisposeRunsOnDisposeOnce) {
    CountingDisposable d;
    d.Dispose();
    d.Dispose();
    EXPECT_EQ(d.disposals, 1);
}

TEST(DisposableTest, FirstDisposePassesTheErrorOnAndLaterOnesDoNothing) {
    CountingDisposable d;
    d.fail = true;
    EXPECT_THROW(d.Dispose(), std::runtime_error);
    // The object counts as disposed although its cleanup threw: the second call neither throws nor
    // runs OnDispose again, and the count stays at 1.
    EXPECT_NO_THROW(d.Dispose());
    EXPECT_EQ(d.disposals, 1);
}

TEST(DisposableTest, EmptyDisposableIsSharedAndEqualToEveryOther) {
    EXPECT_EQ(Disposable::Empty().get(), Disposable::Empty().get());
    EXPECT_NO_THROW(Disposable::Empty()->Dispose());
    auto* empty = dynamic_cast<Disposable::EmptyDisposable*>(Disposable::Empty().get());
    // The cast gives null for any other type, and the lines below dereference the pointer, so the
    // test must stop here in that case.
    ASSERT_NE(empty, nullptr);
    // Compared with a fresh temporary, so equality cannot rest on the address.
    EXPECT_TRUE(*empty == Disposable::EmptyDisposable());
    EXPECT_EQ(empty->ToString(), "EmptyDisposable { }");
}

TEST(FactoryTest, LambdaFactoryCallsItsFunctionEachTime) {
    int made = 0;
    // Nothing is cached between calls: the counter gives 1 and then 2.
    Factories::LambdaFactory<int> factory([&] { return ++made; });
    EXPECT_EQ(factory.Create(), 1);
    EXPECT_EQ(factory.Create(), 2);
}

TEST(FactoryTest, PlatformFactoryAsksOnlyTheAndroidFactory) {
    int android = 0, ios = 0, editor = 0;
    // The returned lambda runs after this helper has ended, so it holds its own copy of the name.
    // The counter is a reference to a local of the test, which outlives the factories.
    auto make = [](int& counter, std::string name) {
        return std::make_shared<Factories::LambdaFactory<std::string>>([&counter, name] {
            ++counter;
            return name;
        });
    };
    Factories::PlatformFactory<std::string> factory(make(android, "android"), make(ios, "ios"), make(editor, "editor"));
    EXPECT_EQ(factory.Create(), "android");
    EXPECT_EQ(factory.Create(), "android");
    EXPECT_EQ(android, 2);
    // The counters only go up, so a sum of 0 means that neither was touched.
    EXPECT_EQ(ios + editor, 0);

    // A missing Android factory is accepted at construction. Create then throws instead of falling
    // back on one of the others.
    Factories::PlatformFactory<std::string> missing(nullptr, make(ios, "ios"), make(editor, "editor"));
    EXPECT_THROW(missing.Create(), std::logic_error);
}

// Passes itself to its base, which hands out the one shared object. The value starts at 1, so
// reading 7 later shows that it is still the same object.
struct Settings : Templates::InstanceTemplate<Settings> {
    int value = 1;
};

struct IService {
    virtual ~IService() = default;
    virtual int Id() const = 0;
};
struct Service : IService {
    int Id() const override { return 5; }
};

TEST(InstanceTemplateTest, InstanceIsMadeOnceAndShared) {
    Settings::Instance().value = 7;
    EXPECT_EQ(&Settings::Instance(), &Settings::Instance());
    EXPECT_EQ(Settings::Instance().value, 7);

    // With two arguments the object is made as the first type and handed out as the second.
    IService& service = Templates::InstanceTemplate<Service, IService>::Instance();
    EXPECT_EQ(service.Id(), 5);
    // The extra parentheses keep the comma between the template arguments from splitting the
    // macro's arguments.
    EXPECT_EQ(&service, &(Templates::InstanceTemplate<Service, IService>::Instance()));
}

class IdentityTest : public ::testing::Test {
protected:
    IdentityTest() { Identity::SetApplicationNames("North Co", "Car-Fix"); }
    // The names are static, so without this they would carry over into whatever test runs next in
    // the process.
    ~IdentityTest() override { Identity::SetApplicationNames("", ""); }
};

TEST_F(IdentityTest, UniqueIds) {
    struct Case {
        const char* prefix;
        const char* suffix;
        const char* expected;
    };
    // A blank prefix or suffix is dropped together with its underscore, and others are trimmed
    // first. Spaces, dots, commas and hyphens become underscores, so " a.b " gives a_b, whereas a
    // colon in the prefix stays. The "::" of the type name becomes a single underscore.
    Case cases[] = {
        {"alpha", " ", "alpha_North_Co_Car_Fix_Shop_Data_Item"},
        {"", "", "North_Co_Car_Fix_Shop_Data_Item"},
        {"  \t", "", "North_Co_Car_Fix_Shop_Data_Item"},
        {"", " v2 ", "North_Co_Car_Fix_Shop_Data_Item_v2"},
        {" a.b ", "x,y", "a_b_North_Co_Car_Fix_Shop_Data_Item_x_y"},
        {"keep:this", "", "keep:this_North_Co_Car_Fix_Shop_Data_Item"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Identity::GetUniqueId(typeid(Shop::Data::Item), c.prefix, c.suffix), c.expected) << c.prefix;
}

TEST_F(IdentityTest, NamesAreTrimmedBeforeTheyAreJoined) {
    // Replaces the names that the fixture has set.
    Identity::SetApplicationNames("  North Co \n", " Car-Fix ");
    EXPECT_EQ(Identity::CompanyName(), "North Co");
    EXPECT_EQ(Identity::ProductName(), "Car-Fix");
    // Value() joins the trimmed names but keeps the space and the hyphen; only GetUniqueId turns
    // them into underscores.
    EXPECT_EQ(Identity::Value(), "North Co_Car-Fix");
    EXPECT_EQ(Identity::GetUniqueId(typeid(Shop::Data::Item)), "North_Co_Car_Fix_Shop_Data_Item");
}

}  // namespace
