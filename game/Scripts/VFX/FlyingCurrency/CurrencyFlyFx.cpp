/*
 * Keeps the shared ownership of running bursts in one registry per host, made on first use.
 * GetAndPlay files a burst under its layer, and the burst's Completed event, StopFx or ClearLayer
 * takes it out again. Window-closed events and the two tutorial calls move bursts between lists
 * and set the new layer on each in the same step, so that list and burst agree. Removal has to
 * know the burst's layer, which clearing resets, so the order of those two steps matters
 * throughout.
 */
#include "Scripts/VFX/FlyingCurrency/CurrencyFlyFx.h"

#include <algorithm>

#include "Engine/Core/HostLocal.h"
#include "Scripts/UI/UIFlow/MessageBox.h"
#include "Scripts/UI/UIFlow/MessageManager.h"
#include "Scripts/UI/UIFlow/Page.h"
#include "Scripts/UI/UIFlow/Popup.h"
#include "Scripts/UI/UIFlow/PopupManager.h"

namespace Geartide::Vfx {

namespace {

using FxList = std::vector<std::shared_ptr<CurrencyFx>>;

void OnMessageClosed();
void OnPopupClosed();

// The registry of one run, subscribed to the window events from its first use on.
struct Registry {
    Registry() {
        // Indexing creates the empty list, so each known layer has an entry from the start.
        for (int layer : CurrencyFlyFx::Layers) used[layer];
        subscriptions.emplace_back(Popup::CloseCompleted.Subscribe([](Popup*) { OnPopupClosed(); }));
        subscriptions.emplace_back(MessageBox::CloseCompleted.Subscribe([](MessageBox*) { OnMessageClosed(); }));
        subscriptions.emplace_back(Page::CloseCompleted.Subscribe([](Page*) {
            OnMessageClosed();
            OnPopupClosed();
        }));
    }

    std::map<int, FxList> used;
    std::vector<CurrencyFlyFx::TutorialFxInfo> tutorial;
    std::vector<Engine::ScopedSubscription> subscriptions;
};
Engine::HostLocal<Registry> s_registry;

Registry& Get() { return s_registry.Get(); }

// Looks in both places, since a burst lifted by a tutorial reports layer 15 but sits in the
// tutorial list. The pointer is just compared, never followed, as erasing may destroy the burst.
void Forget(const CurrencyFx* fx, int layer) {
    Registry& r = Get();
    if (auto it = r.used.find(layer); it != r.used.end())
        std::erase_if(it->second, [fx](const auto& held) { return held.get() == fx; });
    std::erase_if(r.tutorial, [fx](const auto& info) { return info.Fx.get() == fx; });
}

// Every burst of one layer onto another, the first list emptied.
void MoveAll(int from, int to) {
    Registry& r = Get();
    FxList moving = std::move(r.used[from]);
    // A moved-from vector has no guaranteed content, so it is emptied explicitly.
    r.used[from].clear();
    for (auto& fx : moving) {
        fx->SetLayer(to);
        r.used[to].push_back(std::move(fx));
    }
}

void OnMessageClosed() {
    // While another message box is still open, its bursts stay where they are.
    if (MessageManager::TopContext()) return;
    // With a popup open the bursts go from 7 to 11, and a later popup close takes them on to 9.
    MoveAll(CurrencyFlyFx::MessageLayer,
            PopupManager::TopContext() ? CurrencyFlyFx::PopupLayer : CurrencyFlyFx::PageLayer);
}

void OnPopupClosed() {
    if (PopupManager::TopContext()) return;
    MoveAll(CurrencyFlyFx::PopupLayer, CurrencyFlyFx::PageLayer);
}

}  // namespace

std::shared_ptr<CurrencyFx> CurrencyFlyFx::GetAndPlay(const std::string& type, glm::vec3 startPosition,
                                                      glm::vec3 targetPosition, int layer, int particlesCount,
                                                      float, float flyDuration, bool isIncome, bool, bool useUniversal) {
    Registry& r = Get();
    startPosition.z -= 0.1f;
    targetPosition.z -= 0.1f;
    // Start z 0 and target z -2 become -0.1 and -2.1, so both end at -2.1 and the burst stays in
    // the nearer plane of the two values by number.
    const float z = std::min(startPosition.z, targetPosition.z);
    startPosition.z = targetPosition.z = z;
    auto fx = std::make_shared<CurrencyFx>(type, startPosition, targetPosition, layer, particlesCount, flyDuration,
                                           isIncome, useUniversal);
    r.used[layer].push_back(fx);
    // Captures a raw pointer because a shared one, stored in the burst's own event, would keep the
    // burst alive in a cycle.
    fx->Completed.Subscribe([raw = fx.get()](int finishedOn) {
        raw->Clear();
        // Uses the layer passed with the event, as Clear has already reset the burst's own. It
        // comes last because it may drop the registry's ownership.
        Forget(raw, finishedOn);
    });
    return fx;
}

std::shared_ptr<CurrencyFx> CurrencyFlyFx::PlayCoins(const glm::vec3& startPosition, const glm::vec3& targetPosition,
                                                     int layer, int particlesCount, float bounceDuration,
                                                     float flyDuration) {
    return GetAndPlay("FlightGems", startPosition, targetPosition, layer, particlesCount, bounceDuration, flyDuration,
                      true, true, false);
}

void CurrencyFlyFx::StopFx(const std::shared_ptr<CurrencyFx>& fx) {
    if (!fx) return;
    // Must precede Clear, after which CurrentLayer no longer names the list to search.
    Forget(fx.get(), fx->CurrentLayer());
    fx->Clear();
}

void CurrencyFlyFx::ClearLayer(int layer) {
    Registry& r = Get();
    auto it = r.used.find(layer);
    if (it == r.used.end()) return;
    // The lists are brought up to date first and the bursts cleared last, from a local list that
    // keeps them alive meanwhile.
    FxList cleared = std::move(it->second);
    it->second.clear();
    for (auto& info : r.tutorial)
        if (info.Layer == layer) cleared.push_back(info.Fx);
    std::erase_if(r.tutorial, [layer](const auto& info) { return info.Layer == layer; });
    for (auto& fx : cleared) fx->Clear();
}

const std::vector<std::shared_ptr<CurrencyFx>>& CurrencyFlyFx::UsedFxs(int layer) {
    // Gives unknown layers a lasting empty list to refer to; find is used so that asking does not
    // add an entry.
    static const FxList none;
    Registry& r = Get();
    auto it = r.used.find(layer);
    return it == r.used.end() ? none : it->second;
}

const std::vector<CurrencyFlyFx::TutorialFxInfo>& CurrencyFlyFx::TutorialFxInfos() { return Get().tutorial; }

void CurrencyFlyFx::OnTutorialStarted(bool tutorialRunning) {
    if (!tutorialRunning) return;
    Registry& r = Get();
    for (int layer : Layers) {
        FxList lifted = std::move(r.used[layer]);
        r.used[layer].clear();
        for (auto& fx : lifted) {
            fx->SetLayer(TutorialLayer);
            // Remembers the layer of origin, which SetLayer has just overwritten in the burst. A
            // repeated start does not meet these bursts again, as they have left the layer lists.
            r.tutorial.push_back({std::move(fx), layer});
        }
    }
}

void CurrencyFlyFx::OnTutorialCompleted(bool tutorialRunning) {
    // Bursts stay lifted if a tutorial is still running at this moment.
    if (tutorialRunning) return;
    Registry& r = Get();
    auto held = std::move(r.tutorial);
    r.tutorial.clear();
    for (auto& info : held) {
        info.Fx->SetLayer(info.Layer);
        r.used[info.Layer].push_back(std::move(info.Fx));
    }
}

}  // namespace Geartide::Vfx
