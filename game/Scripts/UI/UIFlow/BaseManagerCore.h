#pragma once

#include <memory>
#include <typeindex>
#include <unordered_map>
#include <unordered_set>

#include "AssetManager/IProgress.h"
#include "Engine/Async/Task.h"
#include "Engine/Core/Ref.h"
#include "Engine/RemoteContent/ResourceLocation.h"
#include "UIFlow/Manager/Manager.h"
#include "UIFlow/Manager/TemplateWindowViewLoader.h"
#include "UIFlow/Manager/WindowAssetReference.h"

namespace Engine {
class SceneObject;
}

namespace Geartide {

class WindowsHolder;

// What the game's three window managers share, whatever their strategy: the window assets by view
// class, one cached view per class (loaded when a window of the class is prepared, destroyed when a
// context of it is disposed), and the layer's holder kept in step: backdrop on the first window,
// blocker up while the lock is held, shown views under its root and hidden ones in its pool.
class BaseManagerCore : public Brannock::UIFlow::Manager {
public:
    using View = Brannock::UIFlow::View;
    using WindowAssetReference = Brannock::UIFlow::WindowAssetReference;

    static constexpr float LoadBackoff = 0.1f;

    // Downloads what a remote window's content needs, reporting to the loading overlay; the content
    // delivery installs it with its types (its connection-lost message is a window itself).
    using RemoteContentDownload = Engine::Task<void> (*)(Engine::RemoteContent::ResourceLocationPtr location,
                                                         Brannock::IProgress<float>* progress);
    static void SetRemoteContentDownload(RemoteContentDownload download);

    // Null until Init bound the layer's holder.
    WindowsHolder* Holder() const { return _holder.Get(); }
    void SetHolder(WindowsHolder* holder);

    // Under the view class the reference names; a class never registered before only (the first
    // registration wins). A reference naming no registered view class is logged and skipped.
    void RegisterWindow(const WindowAssetReference& reference);
    void RegisterWindow(std::type_index viewClass, const WindowAssetReference& reference);
    void UnregisterWindow(std::type_index viewClass) { _pagesDictionary.erase(viewClass); }
    // Views of the class are remote content; the facades mark a class when it is first opened.
    void MarkRemote(std::type_index viewClass) { _remoteViews.insert(viewClass); }

    // The cached view of exactly that class, or null. Never loads.
    View* CachedView(std::type_index viewClass) const;

    void Activate() override;
    void Deactivate() override;
    // The cached view, else a new one loaded from the class's window asset.
    Engine::Task<View*> GetView(std::type_index viewType) override;
    void ReleaseView(View* view) override;
    void OnShow(View* view) override;
    void OnHide(View* view) override;
    Engine::Task<void> OnTransitionStarted() override;
    Engine::Task<void> OnTransitionCompleted() override;

protected:
    explicit BaseManagerCore(std::unique_ptr<Brannock::UIFlow::BaseStrategy> strategy);

private:
    WindowsHolder& RequireHolder() const;
    // Loads a new instance; background downloads stay paused meanwhile.
    Engine::Task<View*> LoadView(std::type_index viewType);
    Engine::Task<View*> LoadRemoteView(std::type_index viewType, WindowAssetReference reference);
    static RemoteContentDownload& RemoteDownload();
    // Instantiates the remote window, trying again every LoadBackoff seconds while it fails.
    Engine::Task<Engine::SceneObject*> InstantiateRemote(std::string address);
    Engine::Task<View*> InitView(View* view);

    Engine::Ref<WindowsHolder> _holder;
    std::unordered_map<std::type_index, WindowAssetReference> _pagesDictionary;
    std::unordered_set<std::type_index> _remoteViews;
    std::unordered_map<std::type_index, Engine::Ref<View>> _views;
    Brannock::UIFlow::TemplateWindowViewLoader _loader;
};

}  // namespace Geartide
