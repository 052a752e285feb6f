#pragma once

#include <memory>
#include <vector>

#include "AssetManager/AssetKey.h"
#include "AssetManager/ILoadingErrorResolver.h"
#include "AssetManager/IProgress.h"
#include "Engine/Async/Cancellation.h"
#include "Engine/Async/Task.h"
#include "Engine/RemoteContent/AssetReference.h"
#include "Engine/RemoteContent/ResourceLocation.h"

namespace Geartide::Utility::AssetManagement {

// The game's foreground download of remote content: what the caller names becomes resource
// locations for the download manager's guarded download, and a failed attempt always gets an
// answer: without a resolver of the caller's, the connection-lost resolver's. Errors of the
// download (cancellation, content not found) reach the caller unchanged.
class ContentDelivery {
public:
    using Location = Engine::RemoteContent::ResourceLocationPtr;
    using Resolver = std::shared_ptr<Brannock::AssetManagement::ILoadingErrorResolver>;
    using Progress = Brannock::IProgress<float>;

    ContentDelivery() = delete;

    static Engine::Task<void> DownloadDependenciesAsync(Brannock::AssetManagement::AssetKey key,
                                                        Engine::CancellationToken token = {},
                                                        Progress* progress = nullptr, Resolver resolver = nullptr);
    // An invalid reference is only warned about; nothing is downloaded.
    static Engine::Task<void> DownloadDependenciesAsync(Engine::RemoteContent::AssetReference reference,
                                                        Engine::CancellationToken token = {},
                                                        Progress* progress = nullptr, Resolver resolver = nullptr);
    static Engine::Task<void> DownloadDependenciesAsync(Location location, Engine::CancellationToken token = {},
                                                        Progress* progress = nullptr, Resolver resolver = nullptr);
    static Engine::Task<void> DownloadDependenciesAsync(std::vector<Engine::RemoteContent::AssetReference> references,
                                                        Engine::CancellationToken token = {},
                                                        Progress* progress = nullptr, Resolver resolver = nullptr);
    // Absent locations are dropped; with none left it ends at once and reports nothing.
    static Engine::Task<void> DownloadDependenciesAsync(std::vector<Location> locations,
                                                        Engine::CancellationToken token = {},
                                                        Progress* progress = nullptr, Resolver resolver = nullptr);
};

}  // namespace Geartide::Utility::AssetManagement
