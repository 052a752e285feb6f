/*
 * Carries each configured feature from locked to unlocked. Init judges the saved record and the
 * conditions, and watches what is still due; a fired trigger goes through OnFeatureTriggerFired to
 * Unlock, which asks for the feature's content, and UnlockFeature records and announces the
 * result. When a remote view is missing nothing is recorded: the view is queued, and a finished
 * download makes OnContentDownloadCompleted try the locked features again. Init has to run first,
 * since it sets the config and builds the trigger lists that the other methods read.
 */
#include "Scripts/Triggers/FeaturesUnlockDataManager.h"

#include <algorithm>

#include "AssetManager/AssetDownloadManager.h"
#include "AssetManager/Assets.h"
#include "AssetManager/BackgroundContentDownloader.h"
#include "Engine/Core/Debug.h"
#include "Scripts/Analytics/Data/AnalyticsDataManager.h"
#include "Scripts/Services/DataService.h"
#include "Scripts/Services/Services.h"
#include "Scripts/Triggers/TriggersConfig.h"

namespace Geartide::Triggers {

namespace {

using Brannock::AssetManagement::Assets;
using Brannock::AssetManagement::BackgroundContentDownloader;

// The debug switch that opens every feature whose conditions still run.
bool IsTriggersForceUnlocked() {
    // Without the data service or its analytics manager the switch reads as off.
    auto* data = Tools::Services::Get<DataService>();
    auto* analytics = data ? data->Analytics() : nullptr;
    return analytics && analytics->IsTriggersForceUnlocked();
}

}  // namespace

FeaturesUnlockDataManager::~FeaturesUnlockDataManager() { DropTriggers(); }

void FeaturesUnlockDataManager::DropTriggers() {
    // The watch callbacks capture this manager, so the lists are disposed before the map lets go
    // of them, both here at destruction and when Init runs again.
    for (auto& [name, triggers] : _triggers) TriggerLists::Dispose(triggers);
    _triggers.clear();
}

Engine::Task<void> FeaturesUnlockDataManager::Init(IFeatureFactory& featureFactory, const TriggersConfig& triggersConfig) {
    _downloadCompleted = BackgroundContentDownloader::DownloadCompleted.Subscribe(
        [this](const BackgroundContentDownloader::LocationPtr&) { OnContentDownloadCompleted().Forget(); });
    DropTriggers();
    // Taken once, so that all waits in this pass are judged against the same time even if the
    // content checks suspend in between.
    const int64_t resetTime = NextDayWait::ResetTime();
    _triggersConfig = &triggersConfig;

    for (const auto& [featureName, config] : triggersConfig.FeatureTriggers()) {
        if (Data().UnlockedFeatures.Contains(featureName)) {
            // Unlocked at an earlier start: it stays so while its remote views are on the device.
            Data().UnlockedFeatures.Remove(featureName);
            if (co_await IsAllFeatureContentDownloaded(featureName)) {
                // Passing true only skips the adding to UnreceivedFeatures; an entry saved there
                // earlier stays, so a feature not yet shown is still pending.
                UnlockFeature(featureName, true);
                continue;
            }
        }
        const TriggerParams& params = config.TriggerParams();
        // The list stays in the map even when the feature is due at once, because
        // OnContentDownloadCompleted reads it later if content is missing. A feature that took the
        // branch above has no list.
        TriggerList& triggers = _triggers[featureName] = TriggerLists::Build(featureFactory, params.EventParams());
        if (TriggerLists::IsMetAtStart(params.UnlockType(), triggers)) {
            NextDaySessionTriggersData* wait = FindWait(featureName);
            if (!wait) {
                OnFeatureUnlocked(featureName);
                continue;
            }
            // The conditions are met but a wait was saved: the feature opens only if the wait's
            // start is far enough back, else it falls through to Watch.
            if (NextDayWait::IsOver(wait->StartTime, resetTime)) {
                auto& waits = Data().Datas;
                // The pointer is turned into an index for erase; after this line wait must not be
                // used.
                waits.erase(waits.begin() + (wait - waits.data()));
                OnFeatureUnlocked(featureName);
                // Saved here as well, because the unlock saves nothing while content is missing
                // and the removed wait would come back at the next start.
                Save();
                continue;
            }
        }
        TriggerLists::Watch(triggers, featureName, [this](const std::string& name) { OnFeatureTriggerFired(name); });
    }
}

bool FeaturesUnlockDataManager::IsFeatureAvailable(const std::string& featureName) const {
    return _triggersConfig && _triggersConfig->FindFeature(featureName);
}

bool FeaturesUnlockDataManager::IsFeatureReady(const std::string& featureName) {
    return IsFeatureAvailable(featureName) && IsFeatureUnlocked(featureName) && IsFeatureReceived(featureName);
}

NextDaySessionTriggersData* FeaturesUnlockDataManager::FindWait(const std::string& featureName) {
    auto& waits = Data().Datas;
    auto it = std::find_if(waits.begin(), waits.end(), [&](const auto& w) { return w.FeatureName == featureName; });
    return it == waits.end() ? nullptr : &*it;
}

void FeaturesUnlockDataManager::OnFeatureTriggerFired(const std::string& featureName) {
    const FeatureTriggerConfig* config = _triggersConfig->FindFeature(featureName);
    if (!config) return;
    // The list is there for any watched feature, since Init stores it before calling Watch; at()
    // would throw otherwise.
    switch (TriggerLists::OnFired(config->TriggerParams().UnlockType(), _triggers.at(featureName))) {
        // Returns without saving, as UnlockFeature saves when it records the unlock.
        case FiredOutcome::Unlock: OnFeatureUnlocked(featureName); return;
        case FiredOutcome::WaitNextDay: Data().Datas.push_back({featureName, NextDayWait::Now()}); break;
        case FiredOutcome::Wait: break;
    }
    Save();
}

// The task is not awaited, so the feature may still be locked when this returns.
void FeaturesUnlockDataManager::OnFeatureUnlocked(const std::string& featureName) { Unlock(featureName).Forget(); }

// Takes the name by value: the coroutine may suspend, and the caller's string may be gone when it
// resumes.
Engine::Task<void> FeaturesUnlockDataManager::Unlock(std::string featureName) {
    if (IsFeatureUnlocked(featureName)) co_return;
    const FeatureTriggerConfig* config = _triggersConfig ? _triggersConfig->FindFeature(featureName) : nullptr;
    if (!config) {
        Engine::Debug::LogError("[Triggers] The feature '" + featureName + "' is not in the triggers config; it stays locked.");
        co_return;
    }
    const bool needPreview = config->NeedPreview();
    // On false the unlock is simply dropped here; OnContentDownloadCompleted picks the feature up
    // again once its views have come.
    if (co_await IsAllFeatureContentDownloaded(featureName)) UnlockFeature(featureName, !needPreview);
}

void FeaturesUnlockDataManager::UnlockFeature(const std::string& featureName, bool received) {
    if (!IsFeatureAvailable(featureName)) return;
    // Two unlocks started before the content came are recorded and announced once.
    if (!Data().UnlockedFeatures.Add(featureName)) return;
    if (!received) Data().UnreceivedFeatures.Add(featureName);
    // Both sets are already updated when the listeners run, so a handler that asks IsFeatureReady
    // gets the new answer.
    FeatureUnlocked.Raise(featureName);
    Save();
}

void FeaturesUnlockDataManager::ReceiveFeature(const std::string& featureName) {
    // A feature that is not pending ends here, so a repeated call neither saves nor raises.
    if (!Data().UnreceivedFeatures.Remove(featureName)) return;
    Save();
    FeatureReceived.Raise(featureName);
}

void FeaturesUnlockDataManager::UnlockAllTriggers() {
    if (!_triggersConfig) return;
    for (const auto& [featureName, config] : _triggersConfig->FeatureTriggers())
        if (_triggers.contains(featureName)) OnFeatureUnlocked(featureName);
}

void FeaturesUnlockDataManager::UnlockAfterCloudSave(const std::string& featureName) {
    // Reloading comes first, so that the unlock is added to the record just read and not
    // overwritten by it.
    ReloadInternal();
    OnFeatureUnlocked(featureName);
    WriteDataStorage();
}

bool FeaturesUnlockDataManager::IsFeatureTriggersCompleted(const std::string& featureName) {
    const FeatureTriggerConfig* config = _triggersConfig ? _triggersConfig->FindFeature(featureName) : nullptr;
    auto it = _triggers.find(featureName);
    if (!config || it == _triggers.end()) return false;
    // With AllTriggers the session triggers are left out of the count; any other unlock type needs
    // one met trigger.
    const bool met = config->TriggerParams().UnlockType() == UnlockType::AllTriggers
                         ? TriggerLists::AllNonSessionUnlocked(it->second)
                         : TriggerLists::AnyUnlocked(it->second);
    // A saved wait counts as not completed, which keeps a download that ends during the wait from
    // opening the feature early.
    return met && !FindWait(featureName);
}

bool FeaturesUnlockDataManager::IsAllNonSessionTriggersCompleted(const std::string& featureName) {
    auto it = _triggers.find(featureName);
    return it != _triggers.end() && TriggerLists::AllNonSessionUnlocked(it->second);
}

std::string FeaturesUnlockDataManager::ContentKey(const std::string& viewName, const ViewTriggerConfig& view) {
    // For a view named "Shop" the key is "Shop" if it is a template and "UI/Shop" otherwise.
    return view.ViewType() == ViewType::Template ? viewName : "UI/" + viewName;
}

Engine::Task<bool> FeaturesUnlockDataManager::IsAllFeatureContentDownloaded(std::string featureName) {
    const FeatureTriggerConfig* config = _triggersConfig ? _triggersConfig->FindFeature(featureName) : nullptr;
    if (!config) co_return true;
    const std::vector<std::string> required = config->TriggerParams().RequiredContent();
    bool result = true;
    for (const std::string& viewName : required) {
        const ViewTriggerConfig* view = _triggersConfig->FindView(viewName);
        if (!view) {
            Engine::Debug::LogError("[Triggers] The feature '" + featureName + "' needs the view '" + viewName +
                                    "', which the view triggers do not list; it stays locked.");
            // Goes on to the next view instead of returning, so that one call queues all the
            // missing remote views.
            result = false;
            continue;
        }
        // Views of another load type need no download and count as present.
        if (view->LoadType() != ViewLoadType::Remote) continue;
        const std::string key = ContentKey(viewName, *view);
        if (co_await Assets::DownloadManager().IsDownloaded(key)) continue;
        Engine::Debug::LogWarning("Adding " + key + " to queue");
        Assets::DownloadManager().BackgroundContentDownloader().Add(key);
        result = false;
    }
    co_return result;
}

Engine::Task<void> FeaturesUnlockDataManager::OnContentDownloadCompleted() {
    if (!_triggersConfig) co_return;
    for (const auto& [featureName, config] : _triggersConfig->FeatureTriggers()) {
        if (IsFeatureUnlocked(featureName)) continue;
        // The debug switch stands in for the conditions only; the views are still checked below.
        if (!IsFeatureTriggersCompleted(featureName) && !IsTriggersForceUnlocked()) continue;
        bool present = true;
        const std::vector<std::string> required = config.TriggerParams().RequiredContent();
        for (const std::string& viewName : required) {
            const ViewTriggerConfig* view = viewName.empty() ? nullptr : _triggersConfig->FindView(viewName);
            if (!view) continue;
            if (!co_await Assets::DownloadManager().IsDownloaded(ContentKey(viewName, *view))) {
                present = false;
                // One missing view settles it, as this loop only asks and queues nothing.
                break;
            }
        }
        if (present) UnlockFeature(featureName, true);
    }
}

}  // namespace Geartide::Triggers
