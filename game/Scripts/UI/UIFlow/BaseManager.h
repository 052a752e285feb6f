#pragma once

#include <memory>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <utility>

#include "Engine/Core/Event.h"
#include "Engine/Core/HostLocal.h"
#include "Scripts/UI/UIFlow/BaseManagerCore.h"
#include "Scripts/UI/UIFlow/IRemoteView.h"
#include "Scripts/UI/UIFlow/WindowsHolder.h"

namespace Geartide {

// One game window manager, TSelf, over its strategy for windows derived from TWindow: one instance
// per run behind static operations. Every open answers its context at once, before anything is
// loaded; OpenStarted is raised with the view class at the moment of the call.
template <class TStrategy, class TWindow, class TSelf>
class BaseManager : public BaseManagerCore {
public:
    static inline Engine::Event<std::type_index> OpenStarted;

    static TSelf& Instance() { return s_instance.Get(); }

    // Binds the layer's holder and registers its windows in list order.
    static void Init(WindowsHolder* holder) {
        auto& instance = Instance();
        instance.SetHolder(holder);
        if (!holder) return;
        for (const auto& reference : holder->Windows()) instance.BaseManagerCore::RegisterWindow(reference);
    }
    static void RegisterWindow(const WindowAssetReference& reference) {
        Instance().BaseManagerCore::RegisterWindow(reference);
    }
    template <class T>
    static void RegisterWindow(const WindowAssetReference& reference) {
        Instance().BaseManagerCore::RegisterWindow(typeid(T), reference);
    }

    static std::shared_ptr<Brannock::UIFlow::IContext> TopContext() { return Instance().Top(); }
    static TStrategy& CurrentStrategy() { return static_cast<TStrategy&>(Instance().Strategy()); }
    template <class T>
    static bool IsTop() {
        return Instance().Manager::template IsTop<T>();
    }

    template <class T>
    static std::shared_ptr<Brannock::UIFlow::IContext> Open() {
        Started<T>();
        return Instance().template OpenView<T>();
    }
    template <class T, class TData>
    static std::shared_ptr<Brannock::UIFlow::IContext> Open(TData data) {
        Started<T>();
        return Instance().template OpenView<T, TData>(std::move(data));
    }
    template <class T, class TResult>
    static std::shared_ptr<Brannock::UIFlow::IContextWithResult<TResult>> OpenWithResult() {
        Started<T>();
        return Instance().template OpenViewWithResult<T, TResult>();
    }
    template <class T, class TData, class TResult>
    static std::shared_ptr<Brannock::UIFlow::IContextWithResult<TResult>> OpenWithResult(TData data) {
        Started<T>();
        return Instance().template OpenViewWithResult<T, TData, TResult>(std::move(data));
    }

    // Starts closing the top window of the layer, not awaited; null when the layer is empty.
    static std::shared_ptr<Brannock::UIFlow::IContext> CloseLast() { return Instance().Manager::CloseLast(); }
    static Engine::Task<void> Clear() { return Instance().Manager::Clear(); }
    static void ReleasePage(View* view) {
        if (!view) return;
        const std::type_index viewClass(typeid(*view));
        Instance().ReleaseView(view);
        Instance().Manager::RemoveView(viewClass);
    }

protected:
    BaseManager() : BaseManagerCore(std::make_unique<TStrategy>()) {}

    // The cached view of class T, or null.
    template <class T>
    static T* Cached() {
        return dynamic_cast<T*>(Instance().CachedView(typeid(T)));
    }
    // Loads the view of T into the cache without opening it.
    template <class T>
    static Engine::Task<T*> LoadView() {
        Note<T>();
        return Instance().template GetView<T>();
    }

private:
    template <class T>
    static void Note() {
        static_assert(std::is_base_of_v<TWindow, T>, "the window's view belongs to another layer");
        if constexpr (std::is_base_of_v<IRemoteView, T>) Instance().MarkRemote(typeid(T));
    }
    template <class T>
    static void Started() {
        Note<T>();
        OpenStarted.Raise(std::type_index(typeid(T)));
    }

    static inline Engine::HostLocal<TSelf> s_instance;
};

}  // namespace Geartide
