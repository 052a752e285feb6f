#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <vector>

#include "AssetManager/AssetKey.h"
#include "AssetManager/AssetManagementProgress.h"
#include "AssetManager/IProgress.h"
#include "Engine/Async/Cancellation.h"
#include "Engine/Async/Task.h"
#include "Engine/Core/Event.h"
#include "Engine/RemoteContent/AssetReference.h"
#include "Engine/RemoteContent/ResourceLocation.h"

namespace Brannock::AssetManagement {

// Fetches queued remote content into the cache one location at a time while the game runs.
// Locations wait in a set; each pass works through a snapshot of it. Content the server does not
// have is dropped, content that fails three times in a row waits for the next pass, and every
// foreground load that needs the network stops the loop until the last loading scope closes.
class BackgroundContentDownloader {
public:
    using LocationPtr = Engine::RemoteContent::ResourceLocationPtr;

    // Raised after each location the loop fetched, while it is still in Locations.
    static inline Engine::Event<const LocationPtr&> DownloadCompleted;

    BackgroundContentDownloader() = default;
    BackgroundContentDownloader(const BackgroundContentDownloader&) = delete;
    BackgroundContentDownloader& operator=(const BackgroundContentDownloader&) = delete;

    const std::optional<Engine::CancellationTokenSource>& CancellationTokenSource() const {
        return _cancellationTokenSource;
    }
    // In the order they were added.
    const std::vector<LocationPtr>& Locations() const { return _resourceLocations; }
    const std::deque<LocationPtr>& Queue() const { return _queue; }
    const std::shared_ptr<AssetManagement::Progress>& Progress() const { return _progress; }

    // Each runs on by itself; the content is queued when it is not in the cache yet.
    void Add(const AssetKey& key);
    void Add(const std::vector<Engine::RemoteContent::AssetReference>& references);
    void Add(const std::vector<AssetKey>& keys);
    // One location of the label: its first template, else its last location.
    void Add(const Engine::RemoteContent::AssetLabelReference& label);
    // Every location of each label.
    void Add(const std::vector<Engine::RemoteContent::AssetLabelReference>& labels);
    void Add(const LocationPtr& location);

    // The loop; answers at once when one runs already.
    Engine::Task<void> Download();
    // The plain download of the location, or just 1 on the progress when it is in the cache.
    static Engine::Task<void> Download(LocationPtr location, IProgress<float>* progress,
                                       Engine::CancellationToken token = {});
    void Cancel();

private:
    Engine::Task<void> AddKey(AssetKey key);
    Engine::Task<void> AddLabel(Engine::RemoteContent::AssetLabelReference label);
    Engine::Task<void> AddLabels(std::vector<Engine::RemoteContent::AssetLabelReference> labels);
    Engine::Task<void> AddLocation(LocationPtr location);
    void Insert(const LocationPtr& location);
    void Erase(const LocationPtr& location);
    void BuildPass();
    Engine::Task<void> WaitForWork(const Engine::CancellationTokenSource& source);
    bool IsCurrent(const Engine::CancellationTokenSource& source) const;

    std::optional<Engine::CancellationTokenSource> _cancellationTokenSource;
    std::vector<LocationPtr> _resourceLocations;
    std::deque<LocationPtr> _queue;
    std::shared_ptr<AssetManagement::Progress> _progress;
};

}  // namespace Brannock::AssetManagement
