/*
 * Follows a window reference until it is a live view: the reference resolves its class name to a
 * registered type, the loader builds the template and answers the view on its root, and a release
 * destroys it again. The loader is used directly, without the fixture's managers, but it depends
 * on the view classes and templates that the fixture sets up.
 */
#include "UIFlowTestSupport.h"

namespace UIFlowTests {
namespace {

class WindowLoadingTest : public FlowTest {
protected:
    // The loader's failure message, or empty when it loaded.
    std::string LoadFailure(const UIFlow::WindowAssetReference& reference) {
        // No frame runs before Result(), so this counts on the load ending within the call; a
        // failed task rethrows its exception there.
        auto task = loader.LoadView(reference, nullptr);
        try {
            task.Result();
        } catch (const std::exception& e) {
            return e.what();
        }
        return {};
    }

    UIFlow::TemplateWindowViewLoader loader;
};

TEST_F(WindowLoadingTest, AReferenceFindsItsViewClassByFullThenShortName) {
    EXPECT_EQ(UIFlow::WindowAssetReference("Windows/PopupA", "UIFlowTests.PopupA").GetActualType(),
              std::type_index(typeid(PopupA)));
    EXPECT_EQ(UIFlow::WindowAssetReference("Windows/PopupA", "PopupA").GetActualType(),
              std::type_index(typeid(PopupA)));
    EXPECT_EQ(UIFlow::WindowAssetReference("Windows/PopupA", "NoSuchPopup").GetActualType(), std::nullopt);
    EXPECT_EQ(UIFlow::WindowAssetReference("Windows/PopupA", "").GetActualType(), std::nullopt);
}

TEST_F(WindowLoadingTest, TheTemplateLoaderBuildsTheWindowAndAnswersItsView) {
    auto task = loader.LoadView(WindowOf("PopupB"), nullptr);
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    UIFlow::View* view = task.Result();
    ASSERT_NE(dynamic_cast<PopupB*>(view), nullptr);
    EXPECT_EQ(view->GetSceneObject()->Name(), "PopupB(Clone)");

    // The Ref can be asked whether the view is alive after the release, when the raw pointer must
    // not be touched. The frame lets the destruction take effect.
    Engine::Ref<UIFlow::View> ref = view;
    loader.ReleaseView(WindowOf("PopupB"), view);
    host.RunFrames(1);
    EXPECT_FALSE(ref.IsAlive());
}

// One row of the failure table. The name becomes part of the test's name, so it must be unique and
// made of letters, digits or underscores; the message is compared as a whole.
struct LoadFailureCase {
    const char* name;
    UIFlow::WindowAssetReference reference;
    const char* message;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of the
// struct's bytes.
void PrintTo(const LoadFailureCase& c, std::ostream* os) { *os << c.name; }


class TemplateLoaderFailureTest : public WindowLoadingTest, public ::testing::WithParamInterface<LoadFailureCase> {};

TEST_P(TemplateLoaderFailureTest, FailsWithAMessageNamingTheWindow) {
    EXPECT_EQ(LoadFailure(GetParam().reference), GetParam().message);
}

// The rows stop at successive stages: a name without a type, a type without a template file, and a
// template whose root carries PopupB while the reference asks for PopupA.
INSTANTIATE_TEST_SUITE_P(
    Failures, TemplateLoaderFailureTest,
    ::testing::Values(
        LoadFailureCase{"UnknownClass", UIFlow::WindowAssetReference("Windows/PopupA", "NoSuchPopup"),
                        "The window 'Windows/PopupA' names the view class 'NoSuchPopup', which is not a registered view."},
        LoadFailureCase{"MissingTemplate", UIFlow::WindowAssetReference("Windows/MissingPopup", "MissingPopup"),
                        "The window template 'Windows/MissingPopup' was not found."},
        LoadFailureCase{"OtherViewOnTheRoot", UIFlow::WindowAssetReference("Windows/Mislabelled", "PopupA"),
                        "The window template 'Windows/Mislabelled' has no view of class PopupA on its root."}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace UIFlowTests
