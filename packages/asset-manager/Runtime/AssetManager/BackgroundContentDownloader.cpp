/*
 * Collects locations that are not in the cache and fetches them one after another in a loop. The
 * Add overloads resolve their input in tasks of their own and end in AddLocation, while Download()
 * works through a queue copied from the collection. The current cancellation source identifies the
 * running loop: Cancel() removes it, and a loop whose source is no longer current ends itself.
 * Each attempt is reduced to an outcome that decides whether the location leaves the queue, the
 * collection, both or neither.
 */
#include "AssetManager/BackgroundContentDownloader.h"

#include <algorithm>

#include "AssetManager/Assets.h"
#include "AssetManager/DownloadDependenciesNotFoundException.h"
#include "AssetManager/InternetReachabilityException.h"
#include "AssetManager/ResourceLocations.h"
#include "Engine/Async/Tasks.h"
#include "Engine/Network/Network.h"
#include "Engine/Time/Time.h"

namespace Brannock::AssetManagement {

namespace RC = Engine::RemoteContent;

// Returns without waiting for the task, so the location may appear in Locations() only later.
void BackgroundContentDownloader::Add(const AssetKey& key) { AddKey(key).Forget(); }

void BackgroundContentDownloader::Add(const std::vector<RC::AssetReference>& references) {
    for (const auto& reference : references) Add(AssetKey::From(reference));
}

void BackgroundContentDownloader::Add(const std::vector<AssetKey>& keys) {
    for (const auto& key : keys) Add(key);
}

void BackgroundContentDownloader::Add(const RC::AssetLabelReference& label) { AddLabel(label).Forget(); }

void BackgroundContentDownloader::Add(const std::vector<RC::AssetLabelReference>& labels) {
    AddLabels(labels).Forget();
}

void BackgroundContentDownloader::Add(const LocationPtr& location) { AddLocation(location).Forget(); }

Engine::Task<void> BackgroundContentDownloader::AddKey(AssetKey key) {
    auto location = co_await key.GetResourceLocation();
    co_await AddLocation(location);
}

Engine::Task<void> BackgroundContentDownloader::AddLabel(RC::AssetLabelReference label) {
    auto location = co_await ResourceLocations::GetAsync(LocationKey(label.labelString));
    co_await AddLocation(location);
}

Engine::Task<void> BackgroundContentDownloader::AddLabels(std::vector<RC::AssetLabelReference> labels) {
    for (const auto& label : labels) {
        auto locations = co_await ResourceLocations::GetAsync(label);
        // Starts a separate task for each location, so one cache check does not hold up the next.
        for (const auto& location : locations) Add(location);
    }
}

Engine::Task<void> BackgroundContentDownloader::AddLocation(LocationPtr location) {
    if (!location) co_return;
    const bool downloaded = co_await Assets::DownloadManager().IsDownloaded(location);
    if (!downloaded) Insert(location);
}

// Keeps the order of adding and holds each location once, even when two Adds of it pass the cache
// check at the same time.
void BackgroundContentDownloader::Insert(const LocationPtr& location) {
    if (std::find(_resourceLocations.begin(), _resourceLocations.end(), location) == _resourceLocations.end())
        _resourceLocations.push_back(location);
}

void BackgroundContentDownloader::Erase(const LocationPtr& location) { std::erase(_resourceLocations, location); }

// A location added during a pass waits for the next one. With A and B queued and C added while A
// downloads, C comes after B.
void BackgroundContentDownloader::BuildPass() {
    _queue.clear();
    _queue.insert(_queue.end(), _resourceLocations.begin(), _resourceLocations.end());
}

// Nothing to fetch: one wait, checked each frame from the next, until a location is added or the
// loop is stopped, instead of a new frame wait every frame.
Engine::Task<void> BackgroundContentDownloader::WaitForWork(const Engine::CancellationTokenSource& source) {
    const int64_t frame = Engine::Time::FrameCount();
    // The source is captured by value, so the condition stays valid after this function returns.
    return Engine::Tasks::WaitUntil([this, source, frame] {
        return Engine::Time::FrameCount() > frame &&
               (!_resourceLocations.empty() || source.IsCancellationRequested() || !IsCurrent(source));
    });
}

// Tells loops apart by token. After Cancel() and a new Download(), the old loop finds another
// token here and leaves.
bool BackgroundContentDownloader::IsCurrent(const Engine::CancellationTokenSource& source) const {
    return _cancellationTokenSource && _cancellationTokenSource->Token() == source.Token();
}

void BackgroundContentDownloader::Cancel() {
    if (!_cancellationTokenSource) return;
    auto source = *_cancellationTokenSource;
    // Cleared before cancelling, so code that runs in response to the cancellation already finds
    // no current loop. The local copy keeps the source usable.
    _cancellationTokenSource.reset();
    source.Cancel();
    source.Dispose();
}

Engine::Task<void> BackgroundContentDownloader::Download(LocationPtr location, IProgress<float>* progress,
                                                         Engine::CancellationToken token) {
    auto& manager = Assets::DownloadManager();
    // A queued location may have reached the cache by another load since it was added.
    if (co_await manager.IsDownloaded(location, token)) {
        if (progress) progress->Report(1.0f);
        co_return;
    }
    co_await manager.DownloadDependenciesAsync(location, token, progress);
}

Engine::Task<void> BackgroundContentDownloader::Download() {
    // The source doubles as the running flag. It is set before the first suspension, so a second
    // call in the same frame returns here.
    if (_cancellationTokenSource) co_return;
    _cancellationTokenSource =
        Engine::CancellationTokenSource::CreateLinkedTokenSource({Engine::Tasks::ApplicationExitToken()});
    // A copy, because Cancel() may reset the member while the loop is suspended.
    const Engine::CancellationTokenSource source = *_cancellationTokenSource;
    const Engine::CancellationToken token = source.Token();
    int failures = 0;
    co_await Engine::Tasks::NextFrame();

    enum class Outcome { Success, Offline, NotFound, Cancelled, Failed };
    while (true) {
        if (source.IsCancellationRequested() || !IsCurrent(source)) co_return;
        if (_queue.empty()) BuildPass();
        if (_queue.empty()) {
            co_await WaitForWork(source);
            continue;
        }
        // Only read, not removed: the location stays in front until its outcome is known, so a
        // retry needs no requeueing.
        LocationPtr location = _queue.front();
        if (!Engine::Network::IsReachable()) {
            co_await Engine::Tasks::NextFrame();
            continue;
        }
        token.ThrowIfCancellationRequested();

        _progress = std::make_shared<AssetManagement::Progress>(location);
        // This second owner keeps the reporter alive during the download even if the member is
        // replaced.
        auto progress = _progress;
        // The handlers only note the outcome, since co_await is not allowed inside them.
        Outcome outcome = Outcome::Success;
        try {
            co_await Download(location, progress.get(), token);
        } catch (const InternetReachabilityException&) {
            outcome = Outcome::Offline;
        } catch (const DownloadDependenciesNotFoundException&) {
            outcome = Outcome::NotFound;
        } catch (const Engine::OperationCanceledException&) {
            outcome = Outcome::Cancelled;
        } catch (...) {
            outcome = Outcome::Failed;
        }

        switch (outcome) {
            case Outcome::Success:
                DownloadCompleted.Raise(location);
                _progress.reset();
                // The queue may have changed during the await, so the front is removed only if it
                // is still this location.
                if (!_queue.empty() && _queue.front() == location) _queue.pop_front();
                Erase(location);
                failures = 0;
                if (_queue.empty()) BuildPass();
                co_await Engine::Tasks::NextFrame();
                break;
            case Outcome::Offline:
                co_await Engine::Tasks::NextFrame();
                break;
            case Outcome::NotFound:
                if (!_queue.empty() && _queue.front() == location) _queue.pop_front();
                Erase(location);
                if (_queue.empty()) BuildPass();
                co_await Engine::Tasks::NextFrame();
                break;
            case Outcome::Cancelled:
                co_await Engine::Tasks::NextFrame();
                co_return;
            case Outcome::Failed:
                // The counter reads 0 and 1 for the first two failures, which retry at once; the
                // third reads 2 and goes on below. The location is not erased from the collection,
                // so BuildPass brings it back.
                if (failures++ < 2) break;
                // The third failure in a row: the location waits for the next pass.
                if (!_queue.empty() && _queue.front() == location) _queue.pop_front();
                failures = 0;
                if (_queue.empty()) BuildPass();
                co_await Engine::Tasks::NextFrame();
                break;
        }
    }
}

}  // namespace Brannock::AssetManagement
