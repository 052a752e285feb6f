/*
 * Builds a window from its template and answers the matching view on the window's root, or
 * destroys the window on release. Load resolves the view class before it touches the template, so
 * an unknown class name leaves nothing behind in the scene.
 */
#include "UIFlow/Manager/TemplateWindowViewLoader.h"

#include <stdexcept>
#include <typeindex>

#include "Engine/Core/Object.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Template.h"
#include "UIFlow/Views/View.h"

namespace Brannock::UIFlow {

namespace {
// Takes the reference by value, so the coroutine owns its copy whatever happens to the caller's.
Engine::Task<View*> Load(WindowAssetReference reference, Engine::Transform* parent) {
    const auto viewType = reference.GetActualType();
    if (!viewType)
        throw std::runtime_error("The window '" + reference.AssetKey() + "' names the view class '" +
                                 reference.WindowType() + "', which is not a registered view.");
    auto windowTemplate = Engine::Template::Load(reference.AssetKey());
    if (!windowTemplate) throw std::runtime_error("The window template '" + reference.AssetKey() + "' was not found.");
    Engine::SceneObject* window = windowTemplate->Instantiate(parent, false);
    if (!window) throw std::runtime_error("The window template '" + reference.AssetKey() + "' could not be built.");
    for (auto* view : window->GetComponents<View>()) {
        // The class must match exactly: a view derived from the named class is passed over.
        if (std::type_index(typeid(*view)) == *viewType) co_return view;
    }
    // The instance already exists under the parent and would stay there after the throw.
    Engine::Object::Destroy(window);
    throw std::runtime_error("The window template '" + reference.AssetKey() + "' has no view of class " +
                             reference.WindowType() + " on its root.");
}
}  // namespace

Engine::Task<View*> TemplateWindowViewLoader::LoadView(const WindowAssetReference& reference,
                                                        Engine::Transform* parent) {
    return Load(reference, parent);
}

void TemplateWindowViewLoader::ReleaseView(const WindowAssetReference&, View* view) {
    // Takes the whole window object, not just the view component.
    if (view) Engine::Object::Destroy(view->GetSceneObject());
}

}  // namespace Brannock::UIFlow
