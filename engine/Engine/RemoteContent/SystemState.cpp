/*
 * Holds the state that remote content shares during one run: the catalog, the running operations,
 * the loads and downloads that callers can join, and the instances. CurrentShared creates it on
 * demand and ties it to the host's frame update and exit. Tick then steps the tracked operations,
 * while bundle downloads are counted by interest and handed to the downloader. Shutdown ends all
 * of this once, and the next CurrentShared call builds a new state.
 */
#include "Engine/RemoteContent/SystemState.h"

#include <algorithm>
#include <system_error>

#include "Engine/Async/Tasks.h"
#include "Engine/Core/Debug.h"
#include "Engine/Core/Run.h"
#include "Engine/RemoteContent/ContentSystem.h"
#include "Engine/RemoteContent/DownloadJob.h"
#include "Engine/RemoteContent/Downloader.h"
#include "Engine/RemoteContent/RemoteProviderException.h"
#include "Engine/Time/Time.h"

namespace Engine::RemoteContent::detail {
namespace {
// Never destroyed: operations freed while the program exits may still ask for it.
std::shared_ptr<SystemState>& Slot() {
    static auto* state = new std::shared_ptr<SystemState>();
    return *state;
}
}  // namespace

SystemState::SystemState(IRun& host) : _host(host) {
    const auto file = host.ContentPath() / Catalog::Folder / Catalog::FileName;
    try {
        _catalog = Catalog::Read(file);
    } catch (...) {
        // Kept instead of thrown, so the state can still be built; RequireCatalog rethrows it to
        // whoever needs the catalog.
        _catalogError = std::make_exception_ptr(
            OperationException("The content catalog couldn't be read.", std::current_exception()));
    }
}

SystemState::~SystemState() { Shutdown(); }

void SystemState::Shutdown() {
    if (_shutDown) return;
    // Set before the work below, so a nested or later call, such as the destructor's, returns at
    // once.
    _shutDown = true;
    if (_downloader) _downloader->Stop();
    // The host is only called while it is still the current run; comparing addresses doesn't touch
    // it.
    if (IRun::Current() == &_host && _runner) _host.RemoveRunner(_runner);
    _runner = 0;
    _exitRegistration.Dispose();
}

std::shared_ptr<SystemState> CurrentShared() {
    IRun& host = IRun::Require();
    auto& slot = Slot();
    if (slot && !slot->IsShutDown() && &slot->GetHost() == &host) return slot;
    // The slot holds a state that was stopped or belongs to another host; it is shut down before
    // its replacement is made.
    if (slot) slot->Shutdown();
    auto state = std::make_shared<SystemState>(host);
    // The callbacks hold the state weakly: a shared pointer stored in the state's own downloader
    // would keep the state alive for good. The wiring is done here because a weak pointer needs
    // the shared owner, which doesn't exist yet inside the constructor.
    std::weak_ptr<SystemState> weak = state;
    state->_downloader = std::make_unique<Downloader>(host, [weak](const std::shared_ptr<DownloadJob>& job) {
        if (auto s = weak.lock()) s->OnDownloadFinished(job);
    });
    state->_runner = host.AddRunner(FramePhase::Update, [weak] {
        if (auto s = weak.lock()) s->Tick();
    });
    // The run ends: stop the transfers while the host still exists.
    state->_exitRegistration = Tasks::ApplicationExitToken().Register([weak] {
        if (auto s = weak.lock()) s->Shutdown();
    });
    slot = state;
    return state;
}

std::shared_ptr<SystemState> CurrentIfRunning() {
    auto& slot = Slot();
    // Unlike CurrentShared this never creates a state, so cleanup code can call it after the run
    // is over and simply get null.
    if (!slot || slot->IsShutDown() || IRun::Current() != &slot->GetHost()) return nullptr;
    return slot;
}

const Catalog& SystemState::RequireCatalog() const {
    if (!_catalog) std::rethrow_exception(_catalogError);
    return *_catalog;
}

std::string SystemState::BaseUrl() const {
    std::string url = ContentSystem::RemoteBaseUrlSetting();
    // The setting wins over the catalog's URL. Without a catalog the result may be empty, which
    // AcquireDownload turns into a failed job. Trailing slashes go because AcquireDownload adds
    // its own: "host/x//" becomes "host/x".
    if (url.empty() && _catalog) url = _catalog->RemoteBaseUrl();
    while (!url.empty() && url.back() == '/') url.pop_back();
    return url;
}

std::filesystem::path SystemState::CacheFolder() const { return _host.DataPath() / "RemoteContentCache"; }

std::filesystem::path SystemState::LocalPath(const ResourceLocation& bundle) const {
    return _host.ContentPath() / Catalog::Folder / Catalog::BundlesFolder / bundle.Bundle().fileName;
}

std::filesystem::path SystemState::CachedPath(const ResourceLocation& bundle) const {
    return CacheFolder() / bundle.Bundle().fileName;
}

bool SystemState::IsCached(const ResourceLocation& bundle) const {
    // A bundle that isn't remote counts as cached without a look at the disk.
    if (!bundle.Bundle().remote) return true;
    std::error_code ec;
    auto size = std::filesystem::file_size(CachedPath(bundle), ec);
    // A missing file sets ec, and a partial one differs in size: 900 bytes of an expected 1000 is
    // not cached.
    return !ec && static_cast<int64_t>(size) == bundle.Bundle().size;
}

bool SystemState::IsInUse(const ResourceLocation& bundle) const {
    if (_downloads.count(bundle.PrimaryKey())) return true;
    auto it = _bundles.find(bundle.PrimaryKey());
    return it != _bundles.end() && !it->second.expired() && it->second.lock()->IsValid();
}

void SystemState::Track(const std::shared_ptr<Operation>& op) {
    // Tick compares this with the current frame: an operation tracked in frame 10 is first stepped
    // in frame 11.
    op->SetStartFrame(Time::FrameCount());
    _active.push_back(op);
}

void SystemState::Tick() {
    const std::int64_t frame = Time::FrameCount();
    // By index: an update may start operations; they wait for the next frame.
    for (std::size_t i = 0; i < _active.size(); ++i) {
        // A copy, not a reference: an update that tracks a new operation may reallocate _active,
        // and the copy also keeps op alive during its step.
        std::shared_ptr<Operation> op = _active[i];
        if (!op->IsValid() || op->IsDone() || op->StartFrame() >= frame) continue;
        op->Step();
    }
    // Removal waits until the loop is over, so the indexes above stay valid.
    std::erase_if(_active, [](const std::shared_ptr<Operation>& op) { return !op->IsValid() || op->IsDone(); });
}

void SystemState::ForgetBundle(const std::string& name, const Operation* op) {
    auto it = _bundles.find(name);
    if (it == _bundles.end()) return;
    auto held = it->second.lock();
    // A newer operation may have taken over the name; its entry must survive the old one's
    // cleanup.
    if (!held || held.get() == op) _bundles.erase(it);
}

std::shared_ptr<Operation> SystemState::FindAssetOperation(const ResourceLocation* location,
                                                           std::type_index type) const {
    auto it = _assets.find({location, type});
    if (it == _assets.end()) return nullptr;
    auto op = it->second.lock();
    // Null tells the caller there is nothing to join. A failed load is not shared, so it doesn't
    // block a new attempt.
    if (!op || !op->IsValid() || op->Status() == AsyncOperationStatus::Failed) return nullptr;
    return op;
}

void SystemState::RegisterAssetOperation(const ResourceLocation* location, std::type_index type,
                                         const std::shared_ptr<Operation>& op) {
    // The type is part of the key, so one location loaded as two types has two entries. An
    // existing entry is replaced.
    _assets[{location, type}] = op;
}

void SystemState::ForgetAssetOperation(const ResourceLocation* location, std::type_index type, const Operation* op) {
    auto it = _assets.find({location, type});
    if (it == _assets.end()) return;
    auto held = it->second.lock();
    if (!held || held.get() == op) _assets.erase(it);
}

std::shared_ptr<DownloadJob> SystemState::AcquireDownload(const ResourceLocation& bundle) {
    if (auto it = _downloads.find(bundle.PrimaryKey()); it != _downloads.end()) {
        // Joins the running transfer. Each acquire is matched by one ReleaseDownload, so two
        // callers bring interest to 2 and the first release cancels nothing.
        ++it->second->interest;
        return it->second;
    }
    auto job = std::make_shared<DownloadJob>();
    job->bundleName = bundle.PrimaryKey();
    job->expectedSize = bundle.Bundle().size;
    job->stallSeconds = ContentSystem::StallTimeout();
    job->minimumBytesPerSecond = ContentSystem::MinimumDownloadRate();
    job->deadlineSeconds = ContentSystem::DownloadDeadline(job->expectedSize);
    job->finalPath = CachedPath(bundle);
    job->tempPath = job->finalPath;
    // The running number gives each job its own partial file, such as "a.bin.part3", so a
    // cancelled job and its successor don't share one.
    job->tempPath += ".part" + std::to_string(_nextJobId++);
    job->interest = 1;
    const std::string base = BaseUrl();
    // Without a base URL or after shutdown the job is returned already finished with an error. It
    // is not entered in _downloads, so a later request makes a fresh attempt.
    if (base.empty() || _shutDown) {
        job->url = bundle.Bundle().fileName;
        WebRequestResult result{WebRequestResult::Outcome::ConnectionError, 0,
                                _shutDown ? "the content system has stopped" : "no remote base URL is set", job->url};
        job->error = std::make_exception_ptr(RemoteProviderException(
            "Unable to download the bundle '" + job->bundleName + "': " + result.ToString(), result));
        job->finished = true;
        return job;
    }
    job->url = base + "/" + bundle.Bundle().fileName;
    // Entered before the start, so a job ending during Start would still be found by
    // OnDownloadFinished.
    _downloads.emplace(job->bundleName, job);
    _downloader->Start(job);
    return job;
}

void SystemState::ReleaseDownload(const std::shared_ptr<DownloadJob>& job) {
    if (!job || job->interest <= 0) return;
    // Others still want the transfer, or it is over and there is nothing to cancel.
    if (--job->interest > 0 || job->finished) return;
    // The entry goes before the cancel, so a new request for the bundle gets a new job instead of
    // joining this one. The identity check spares a newer job of the same name.
    if (auto it = _downloads.find(job->bundleName); it != _downloads.end() && it->second == job) _downloads.erase(it);
    if (_downloader) _downloader->Cancel(job);
}

void SystemState::OnDownloadFinished(const std::shared_ptr<DownloadJob>& job) {
    // A later request starts afresh: from the cache after a success, with a new try after a failure.
    if (auto it = _downloads.find(job->bundleName); it != _downloads.end() && it->second == job) _downloads.erase(it);
}

void SystemState::TrackInstance(int instanceId, const std::shared_ptr<Operation>& op) { _instances[instanceId] = op; }

void SystemState::UntrackInstance(int instanceId, const Operation* op) {
    auto it = _instances.find(instanceId);
    // Only the operation that currently holds the id may remove it, not an earlier one.
    if (it != _instances.end() && it->second.get() == op) _instances.erase(it);
}

std::shared_ptr<Operation> SystemState::FindInstance(int instanceId) const {
    auto it = _instances.find(instanceId);
    // An operation that is no longer valid counts as not found, even while its entry remains.
    if (it == _instances.end() || !it->second->IsValid()) return nullptr;
    return it->second;
}

}  // namespace Engine::RemoteContent::detail
