/*
 * Loads, caches, shows and releases window views for the UI flow's Manager, whose virtual steps it
 * overrides. GetView answers from the cache or goes through LoadView, which takes the template
 * loader or the remote path; both end in InitView, so a view is created and pooled before it is
 * cached. OnShow and OnHide then move that view between the holder's active root and its pool
 * until ReleaseView drops it. The maps are keyed by the view's exact class, so registration,
 * loading and release must agree on it. SetHolder has to come before any load or show.
 */
#include "Scripts/UI/UIFlow/BaseManagerCore.h"

#include <exception>
#include <optional>
#include <stdexcept>
#include <string>

#include "AssetManager/AssetKey.h"
#include "AssetManager/Assets.h"
#include "AssetManager/BackgroundContentLoadingScope.h"
#include "Engine/Async/Tasks.h"
#include "Engine/Core/Debug.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/RemoteContent/ContentSystem.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/UI/RectTransform.h"
#include "Scripts/UI/Elements/LoadingTransition.h"
#include "Scripts/UI/UIFlow/LayerHelper.h"
#include "Scripts/UI/UIFlow/WindowsHolder.h"
#include "UIFramework/Utilities/RectExtensions.h"

namespace Geartide {

namespace {
using Brannock::UIFlow::View;

View* ViewOfClass(Engine::SceneObject& window, std::type_index viewType) {
    for (auto* view : window.GetComponents<View>()) {
        // Compares the dynamic class, so a view of a derived class does not match; the cache and
        // ReleaseView use the same exact key.
        if (std::type_index(typeid(*view)) == viewType) return view;
    }
    return nullptr;
}
}  // namespace

BaseManagerCore::BaseManagerCore(std::unique_ptr<Brannock::UIFlow::BaseStrategy> strategy)
    : Manager(std::move(strategy)) {}

void BaseManagerCore::SetHolder(WindowsHolder* holder) { _holder = holder; }

WindowsHolder& BaseManagerCore::RequireHolder() const {
    auto* holder = _holder.Get();
    if (!holder) throw std::logic_error("The window manager has no windows holder: the scene's holders did not start.");
    return *holder;
}

void BaseManagerCore::RegisterWindow(const WindowAssetReference& reference) {
    const auto viewClass = reference.GetActualType();
    if (!viewClass) {
        Engine::Debug::LogWarning("The window '" + reference.AssetKey() + "' names the view class '" +
                                  reference.WindowType() + "', which is not a registered view.");
        return;
    }
    RegisterWindow(*viewClass, reference);
}

void BaseManagerCore::RegisterWindow(std::type_index viewClass, const WindowAssetReference& reference) {
    _pagesDictionary.try_emplace(viewClass, reference);
}

BaseManagerCore::View* BaseManagerCore::CachedView(std::type_index viewClass) const {
    auto it = _views.find(viewClass);
    // An entry can outlast its view: the reference then reads null, and GetView loads a new view
    // over it.
    return it == _views.end() ? nullptr : it->second.Get();
}

// The fade is not awaited, so the window's opening goes on beside it.
void BaseManagerCore::Activate() { RequireHolder().PlayFadeIn().Forget(); }

void BaseManagerCore::Deactivate() { RequireHolder().PlayFadeOut().Forget(); }

Engine::Task<BaseManagerCore::View*> BaseManagerCore::GetView(std::type_index viewType) {
    if (auto* cached = CachedView(viewType)) co_return cached;
    View* view = co_await LoadView(viewType);
    // Stored only once loading and creation have succeeded; a load that throws leaves no entry,
    // and the next call tries afresh.
    _views[viewType] = view;
    co_return view;
}

Engine::Task<BaseManagerCore::View*> BaseManagerCore::LoadView(std::type_index viewType) {
    Brannock::AssetManagement::BackgroundContentLoadingScope loading(true);
    auto window = _pagesDictionary.find(viewType);
    if (window == _pagesDictionary.end())
        throw std::out_of_range("No window is registered for " + Engine::TypeRegistry::NameOf(viewType) + ".");
    // Copied because the dictionary can change while this coroutine is suspended, for instance
    // through UnregisterWindow.
    const WindowAssetReference reference = window->second;
    if (_remoteViews.contains(viewType)) co_return co_await LoadRemoteView(viewType, reference);
    View* view = co_await _loader.LoadView(reference, RequireHolder().Pool());
    co_return co_await InitView(view);
}

BaseManagerCore::RemoteContentDownload& BaseManagerCore::RemoteDownload() {
    // One static for all the managers, so a single install serves pages, popups and message boxes
    // alike.
    static RemoteContentDownload download = nullptr;
    return download;
}

void BaseManagerCore::SetRemoteContentDownload(RemoteContentDownload download) { RemoteDownload() = download; }

Engine::Task<BaseManagerCore::View*> BaseManagerCore::LoadRemoteView(std::type_index viewType,
                                                                      WindowAssetReference reference) {
    auto location = co_await Brannock::AssetManagement::AssetKey::From(reference.AssetKey()).GetResourceLocation();
    // An address without a location counts as downloaded and goes straight to InstantiateRemote.
    const bool downloaded = !location || co_await Brannock::AssetManagement::Assets::DownloadManager().IsDownloaded(location);
    std::optional<LoadingTransition::Scope> overlay;
    if (!downloaded) {
        if (!RemoteDownload())
            throw std::runtime_error("The window '" + reference.AssetKey() +
                                     "' is not downloaded and nothing is installed to download it.");
        // The overlay appears only when there is something to download; a window already on the
        // device opens without it.
        overlay.emplace(LoadingTransition::Show(LayerHelper::Page));
        co_await RemoteDownload()(location, overlay->Transition());
    }
    Engine::SceneObject* window = co_await InstantiateRemote(reference.AssetKey());
    co_await Engine::Tasks::NextFrame();
    View* view = ViewOfClass(*window, viewType);
    if (!view) {
        // Not cached yet, so ReleaseView would never see this instance; it has to be given back
        // here.
        Engine::RemoteContent::ContentSystem::ReleaseInstance(window);
        throw std::runtime_error("The window '" + reference.AssetKey() + "' has no view of class " +
                                 reference.WindowType() + " on its root.");
    }
    view = co_await InitView(view);
    co_await Engine::Tasks::NextFrame();
    // Kept up through OnCreate and one frame more, so that the overlay does not uncover a
    // half-made window.
    if (overlay) overlay->Dispose();
    co_return view;
}

Engine::Task<Engine::SceneObject*> BaseManagerCore::InstantiateRemote(std::string address) {
    while (true) {
        // Carries the message out of the catch block, since C++ does not allow co_await inside a
        // handler and the delay must come after it.
        std::string failure;
        try {
            // The holder is asked for inside the try, so a missing one is logged and retried like
            // a failed load.
            Engine::SceneObject* window = co_await Brannock::AssetManagement::Assets::InstantiateAsync(
                address, glm::vec3(0), glm::quat(1, 0, 0, 0), RequireHolder().Pool());
            if (window) co_return window;
            failure = "nothing was instantiated from " + address;
        } catch (const std::exception& e) {
            failure = e.what();
        }
        Engine::Debug::Log("Load exception " + failure);
        // With a LoadBackoff of 0.1 this makes at most ten tries a second.
        co_await Engine::Tasks::DelaySeconds(LoadBackoff);
    }
}

Engine::Task<BaseManagerCore::View*> BaseManagerCore::InitView(View* view) {
    // The raw pointer says nothing about destruction during OnCreate; this reference does, and is
    // checked before the view is used again.
    Engine::Ref<View> alive = view;
    co_await view->OnCreate();
    if (!alive) throw std::runtime_error("A window was destroyed while it was being created.");
    // A new view waits in the pool like a hidden one, until OnShow moves it out.
    RequireHolder().MoveToPool(*view);
    co_return view;
}

void BaseManagerCore::ReleaseView(View* view) {
    if (!view) return;
    // Read first, while the view still exists; its class is needed after the cache entry is gone.
    const std::type_index viewType(typeid(*view));
    _views.erase(viewType);
    if (_remoteViews.contains(viewType)) {
        Engine::SceneObject* window = view->GetSceneObject();
        // ReleaseInstance answers false for an object it did not release, which is then destroyed
        // directly.
        if (!Engine::RemoteContent::ContentSystem::ReleaseInstance(window)) Engine::Object::Destroy(window);
        return;
    }
    auto window = _pagesDictionary.find(viewType);
    // A class unregistered while its view was alive is released with an empty reference.
    _loader.ReleaseView(window == _pagesDictionary.end() ? WindowAssetReference() : window->second, view);
}

void BaseManagerCore::OnShow(View* view) {
    if (!view) return;
    RequireHolder().MoveToActive(*view);
    auto* rect = view->GetComponent<Engine::RectTransform>();
    auto* parent = view->GetTransform()->Parent();
    auto* parentRect = parent ? parent->GetComponent<Engine::RectTransform>() : nullptr;
    // Done after the move, because the parent is the active root only from then on; the view takes
    // that parent's full size.
    if (rect && parentRect) Brannock::UI::RectExtensions::SetSizeWithCurrentAnchors(*rect, parentRect->Rect().Size());
}

void BaseManagerCore::OnHide(View* view) {
    if (!view) return;
    RequireHolder().MoveToPool(*view);
    // Local position is relative to the parent, so it is reset after the move to the pool, not
    // before.
    view->GetTransform()->SetLocalPosition({0, 0, 0});
}

Engine::Task<void> BaseManagerCore::OnTransitionStarted() {
    // Throws at the call itself without a holder, as this is no coroutine; the completing step
    // below tolerates a missing one.
    RequireHolder().EnableBlocker(true);
    return Engine::Task<void>::CompletedTask();
}

Engine::Task<void> BaseManagerCore::OnTransitionCompleted() {
    // The holder may be gone with its scene while a transition was still running.
    if (auto* holder = Holder()) holder->EnableBlocker(false);
    return Engine::Task<void>::CompletedTask();
}

}  // namespace Geartide
