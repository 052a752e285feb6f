/*
 * Checks two attribute value types: how a menu path is split into parts with the type name last,
 * and which defaults each constructor form of the type picker leaves in place.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "EngineExtensions/Attributes/AddTypeMenuAttribute.h"
#include "EngineExtensions/Attributes/TypePickerAttribute.h"

using Brannock::AddTypeMenuAttribute;
using Brannock::TypePickerAttribute;

namespace {

TEST(AddTypeMenuAttributeTest, SplitsTheMenuNameDroppingEmptyParts) {
    struct Case {
        const char* menu;
        std::vector<std::string> parts;
        std::optional<std::string> typeName;
    };
    // Only empty parts are dropped: the single space in "a/ /b" survives as a part of its own. A
    // menu name made up entirely of spaces counts as empty, however, and gives no parts and no
    // type name.
    Case cases[] = {
        {"Actions//Show Popup/", {"Actions", "Show Popup"}, "Show Popup"},
        {"Show Popup", {"Show Popup"}, "Show Popup"},
        {"/a/b/c", {"a", "b", "c"}, "c"},
        {"a/ /b", {"a", " ", "b"}, "b"},
        {"   ", {}, std::nullopt},
        {"", {}, std::nullopt},
        {"//", {}, std::nullopt},
    };
    for (const auto& c : cases) {
        AddTypeMenuAttribute attribute(c.menu, 2);
        EXPECT_EQ(attribute.GetSplittedMenuName(), c.parts) << c.menu;
        EXPECT_EQ(attribute.GetTypeNameWithoutPath(), c.typeName) << c.menu;
        EXPECT_EQ(attribute.Order(), 2);
    }
}

TEST(TypePickerAttributeTest, CreationFormsAndDefaults) {
    TypePickerAttribute none;
    EXPECT_EQ(none.Name(), "");
    EXPECT_TRUE(none.ShowNull());
    EXPECT_EQ(none.SizeOffset(), 0.0f);

    // A string literal converts to bool in preference to std::string. Checking the name together
    // with ShowNull would reveal a literal that had ended up in the bool form used further down.
    TypePickerAttribute named("Actions");
    EXPECT_EQ(named.Name(), "Actions");
    EXPECT_TRUE(named.ShowNull());
    EXPECT_EQ(named.SizeOffset(), 0.0f);

    TypePickerAttribute offset("Parts", 12.5f);
    EXPECT_EQ(offset.SizeOffset(), 12.5f);
    EXPECT_TRUE(offset.ShowNull());

    TypePickerAttribute hidden(false);
    EXPECT_FALSE(hidden.ShowNull());
    EXPECT_EQ(hidden.Name(), "");

    TypePickerAttribute namedHidden("Parts", false);
    EXPECT_EQ(namedHidden.Name(), "Parts");
    EXPECT_FALSE(namedHidden.ShowNull());
}

}  // namespace
