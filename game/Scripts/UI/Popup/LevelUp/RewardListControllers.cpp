/*
 * Fills a popup row with pooled views, shows and hides them together, and gives them back to the
 * pool. One controller template serves both rows; what differs, the pool key and how an entry is
 * handed to its view, sits in ViewTraits. Init fills _views, and the other methods walk that list,
 * skipping views destroyed in the meantime. Dispose empties it, after which Init can fill the row
 * afresh.
 */
#include "Scripts/UI/Popup/LevelUp/RewardListControllers.h"

#include "Engine/Async/Tasks.h"
#include "Engine/Core/Debug.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Scripts/Extensions/SceneObjectExtension.h"
#include "Scripts/Pool/PoolKeys.h"
#include "Scripts/Pool/UIPool.h"
#include "Scripts/UI/Popup/LevelUp/CurrencyRewardView.h"
#include "Scripts/UI/Popup/LevelUp/UnlockContentView.h"

namespace Geartide::UI::LevelUp {

using Brannock::ObjectPool::UIPool;

namespace {

// Has no general definition, so a controller for a view without its own specialisation does not
// compile.
template <class TView>
struct ViewTraits;
template <>
struct ViewTraits<CurrencyRewardView> {
    static constexpr const char* Key = PoolKeys::CurrencyRewardView;
    static void Init(CurrencyRewardView& view, const std::pair<Currency, int32_t>& entry) {
        view.Init(entry.first, entry.second);
    }
};
template <>
struct ViewTraits<UnlockContentView> {
    static constexpr const char* Key = PoolKeys::UnlockContentView;
    static void Init(UnlockContentView& view, const Configs::ContentModel& entry) { view.Init(entry); }
};

}  // namespace

template <class TView, class TEntry>
void RewardListController<TView, TEntry>::Init(Engine::Transform& layoutGroup, const std::vector<TEntry>& entries) {
    for (const TEntry& entry : entries) {
        TView* view = UIPool::Get<TView>(ViewTraits<TView>::Key);
        // A missing view costs only its own entry, so _views can be shorter than entries and its
        // indexes need not match theirs.
        if (!view) {
            Engine::Debug::LogError(std::string("[LevelUpPopup] The UI pool has no ") + ViewTraits<TView>::Key + ".");
            continue;
        }
        SceneObjectExtension::SetupToParent(*view->GetSceneObject(), *layoutGroup.GetSceneObject());
        ViewTraits<TView>::Init(*view, entry);
        view->Hide();
        _views.emplace_back(view);
    }
}

template <class TView, class TEntry>
Engine::Task<void> RewardListController<TView, TEntry>::DoShow() {
    std::vector<Engine::Task<void>> shows;
    for (auto& view : _views)
        if (TView* v = view.Get()) shows.push_back(v->DoShow());
    co_await Engine::Tasks::WhenAll(shows);
}

template <class TView, class TEntry>
Engine::Task<void> RewardListController<TView, TEntry>::DoHide() {
    std::vector<Engine::Task<void>> hides;
    for (auto& view : _views)
        if (TView* v = view.Get()) hides.push_back(v->DoHide());
    co_await Engine::Tasks::WhenAll(hides);
}

template <class TView, class TEntry>
void RewardListController<TView, TEntry>::Dispose() {
    // Only views that still live can go back to the pool. Clearing the list afterwards keeps a
    // second call from releasing them twice.
    for (auto& view : _views)
        if (TView* v = view.Get()) UIPool::Release(*v);
    _views.clear();
}

// The member bodies are defined in this source file, not in the header, so each row type needs its
// instantiation here to link.
template class RewardListController<CurrencyRewardView, std::pair<Currency, int32_t>>;
template class RewardListController<UnlockContentView, Configs::ContentModel>;

}  // namespace Geartide::UI::LevelUp
