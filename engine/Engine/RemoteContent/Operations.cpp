/*
 * Carries out bundle loads, template instances and dependency downloads as operations that poll:
 * each Update returns while something it waits for is unfinished, then succeeds or fails.
 * BundleDependencies holds the bundles of one asset; it takes shared BundleOperations from
 * SystemState::AcquireBundle and gives the references back in Release. Downloads are shared as
 * well, so a flag makes sure an operation releases its jobs at most once. Teardown looks the state
 * up through Running, which can answer null, and skips the bookkeeping then.
 */
#include "Engine/RemoteContent/Operations.h"

#include <algorithm>
#include <system_error>
#include <unordered_set>

#include "Engine/Core/Run.h"
#include "Engine/RemoteContent/ContentSystem.h"
#include "Engine/RemoteContent/DownloadJob.h"
#include "Engine/RemoteContent/InternalOperations.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"

namespace Engine::RemoteContent::detail {
namespace {
std::shared_ptr<SystemState> Running() { return CurrentIfRunning(); }
}  // namespace

// ---- bundles ----

BundleOperation::BundleOperation(ResourceLocationPtr bundle) : _bundle(std::move(bundle)) {
    auto& state = Current();
    // A bundle that is local or already cached gets no job, and the first Update goes straight to
    // reading the file.
    if (_bundle->Bundle().remote && !state.IsCached(*_bundle)) _job = state.AcquireDownload(*_bundle);
}

std::string BundleOperation::DebugName() const { return "Bundle '" + _bundle->PrimaryKey() + "'"; }

DownloadStatus BundleOperation::GetDownloadStatus() const {
    if (!_job) return {0, 0, IsDone()};
    return {_bundle->Bundle().size, _job->downloadedBytes, IsDone()};
}

void BundleOperation::Update() {
    auto& state = Current();
    if (_job && !_jobReleased) {
        if (!_job->finished) return;
        _jobReleased = true;
        state.ReleaseDownload(_job);
        if (_job->error) {
            // Forgotten before failing, so a later load of this bundle starts afresh instead of
            // finding this operation.
            state.ForgetBundle(_bundle->PrimaryKey(), this);
            Fail(_job->error);
            return;
        }
    }
    const bool remote = _bundle->Bundle().remote;
    const auto path = remote ? state.CachedPath(*_bundle) : state.LocalPath(*_bundle);
    try {
        Succeed(Bundle::Read(path, _bundle->PrimaryKey(), _bundle->Bundle().size));
    } catch (const std::exception& e) {
        state.ForgetBundle(_bundle->PrimaryKey(), this);
        // A cached file that no longer reads is dropped, so the next load fetches it again.
        if (remote) {
            std::error_code ec;
            std::filesystem::remove(path, ec);
        }
        Fail(std::make_exception_ptr(OperationException(
            "The bundle '" + _bundle->PrimaryKey() + "' couldn't be loaded: " + e.what(), std::current_exception())));
    }
}

// An operation destroyed while its download still runs has an interest in the job, which is given
// up here.
void BundleOperation::OnDestroy() {
    auto state = Running();
    if (state) state->ForgetBundle(_bundle->PrimaryKey(), this);
    if (_job && !_jobReleased) {
        _jobReleased = true;
        if (state) state->ReleaseDownload(_job);
    }
}

// The map holds weak references, so it does not keep a bundle loaded. A live operation that has
// not failed is shared and gains a reference for the new handle; two assets in one bundle thus
// cause one read. A failed or released one is replaced, so the load is tried again.
AsyncOperationHandle<std::shared_ptr<const Bundle>> SystemState::AcquireBundle(const ResourceLocationPtr& bundle) {
    if (auto it = _bundles.find(bundle->PrimaryKey()); it != _bundles.end()) {
        if (auto op = it->second.lock(); op && op->IsValid() && op->Status() != AsyncOperationStatus::Failed) {
            op->Acquire();
            return AsyncOperationHandle<std::shared_ptr<const Bundle>>(std::static_pointer_cast<BundleOperation>(op));
        }
    }
    auto op = std::make_shared<BundleOperation>(bundle);
    _bundles[bundle->PrimaryKey()] = op;
    Track(op);
    return AsyncOperationHandle<std::shared_ptr<const Bundle>>(op);
}

BundleDependencies::BundleDependencies(ResourceLocationPtr asset) : _asset(std::move(asset)) {
    auto& state = Current();
    // The order of the dependencies is kept, because AssetData looks in the first bundle.
    for (const auto& bundle : _asset->Dependencies())
        if (bundle->IsBundle()) _bundles.push_back(state.AcquireBundle(bundle));
}

// The first error found is stored and answered from then on. A pending bundle does not end the
// loop, so with the first pending and the second failed the answer is Failed at once.
BundleDependencies::State BundleDependencies::Update() {
    if (_error) return State::Failed;
    bool pending = false;
    for (const auto& handle : _bundles) {
        if (!handle.IsValid()) {
            _error = std::make_exception_ptr(OperationException("A bundle load was released while it was needed."));
            return State::Failed;
        }
        if (!handle.IsDone()) {
            pending = true;
        } else if (handle.Status() == AsyncOperationStatus::Failed) {
            _error = handle.OperationException();
            return State::Failed;
        }
    }
    return pending ? State::Pending : State::Ready;
}

const nlohmann::json* BundleDependencies::AssetData() const {
    if (_bundles.empty() || !_bundles.front().IsValid()) return nullptr;
    const auto& bundle = _bundles.front().Result();
    return bundle ? bundle->Find(_asset->InternalId()) : nullptr;
}

// Adds up the bundles: one at 300 of 1000 bytes and one from the cache, which counts 0 of 0, give
// 300 of 1000.
DownloadStatus BundleDependencies::Status(bool done) const {
    DownloadStatus status{0, 0, done};
    for (const auto& handle : _bundles) {
        if (!handle.IsValid()) continue;
        auto s = handle.GetDownloadStatus();
        status.TotalBytes += s.TotalBytes;
        status.DownloadedBytes += s.DownloadedBytes;
    }
    return status;
}

void BundleDependencies::Release() {
    // The list is emptied before anything is released, so a second or nested call finds nothing to
    // release again.
    auto bundles = std::move(_bundles);
    _bundles.clear();
    for (auto& handle : bundles)
        if (handle.IsValid()) handle.Operation()->Release();
}

// ---- instances ----

InstanceOperation::InstanceOperation(AsyncOperationHandle<std::shared_ptr<Template>> load, Placement placement)
    : _load(std::move(load)), _placement(std::move(placement)) {}

std::string InstanceOperation::DebugName() const { return "Instantiate"; }

DownloadStatus InstanceOperation::GetDownloadStatus() const {
    if (!_load.IsValid()) return {0, 0, IsDone()};
    auto status = _load.GetDownloadStatus();
    // The load can be done while the copy is still to be made, so the load's own flag would report
    // the end too early.
    status.IsDone = IsDone();
    return status;
}

SceneObject* InstanceOperation::InstanceResult() const { return Result().Get(); }

void InstanceOperation::Update() {
    if (!_load.IsValid()) {
        Fail(std::make_exception_ptr(
            OperationException("The template load was released before the instance was made.")));
        return;
    }
    if (!_load.IsDone()) return;
    if (_load.Status() == AsyncOperationStatus::Failed) {
        Fail(std::make_exception_ptr(
            OperationException("Dependency Exception: the template couldn't be loaded.", _load.OperationException())));
        return;
    }
    Transform* parent = nullptr;
    if (_placement.hasParent) {
        // The parent may have been destroyed since the request. Failing here keeps the copy from
        // being made without the parent that was asked for.
        parent = _placement.parent.Get();
        if (!parent) {
            Fail(std::make_exception_ptr(OperationException("The parent was destroyed before the instance was made.")));
            return;
        }
    }
    const auto& asset = _load.Result();
    SceneObject* instance = _placement.hasPosition
                                ? asset->Instantiate(_placement.position, _placement.rotation, parent)
                                : asset->Instantiate(parent, _placement.worldSpace);
    if (!instance) {
        Fail(std::make_exception_ptr(OperationException("The instance destroyed itself while it was made.")));
        return;
    }
    _instanceId = instance->GetInstanceID();
    // Tracked before Succeed, so the object is already known as an instance when the result
    // appears.
    Current().TrackInstance(_instanceId, shared_from_this());
    Succeed(Ref<SceneObject>(instance));
}

void InstanceOperation::OnDestroy() {
    if (auto state = Running()) {
        if (_instanceId) state->UntrackInstance(_instanceId, this);
        SceneObject* instance = Result().Get();
        // The copy may already be destroyed or scheduled for it by other code; it is not destroyed
        // a second time.
        if (instance && !instance->IsDestroyed() && !instance->IsDestroyScheduled()) Object::Destroy(instance);
    }
    // Released after the copy is dealt with, and also when the state is gone, because this handle
    // holds its own reference to the template.
    if (_load.IsValid()) _load.Operation()->Release();
}

// ---- downloads ----

DownloadOperation::DownloadOperation(std::vector<ResourceLocationPtr> locations)
    : Operation(std::type_index(typeid(void))), _locations(std::move(locations)) {
    auto& state = Current();
    std::unordered_set<const ResourceLocation*> seen;
    for (const auto& location : _locations) {
        if (!location) continue;
        std::vector<ResourceLocationPtr> bundles;
        if (location->IsBundle()) bundles.push_back(location);
        for (const auto& dep : location->Dependencies()) bundles.push_back(dep);
        for (const auto& bundle : bundles) {
            // Several locations can share a bundle; seen keeps one download per bundle location,
            // so three assets in one bundle give one job.
            if (!bundle->IsBundle() || !bundle->Bundle().remote || !seen.insert(bundle.get()).second) continue;
            if (state.IsCached(*bundle)) continue;
            _jobs.push_back(state.AcquireDownload(*bundle));
        }
    }
}

std::string DownloadOperation::DebugName() const { return "DownloadDependencies"; }

DownloadStatus DownloadOperation::GetDownloadStatus() const {
    DownloadStatus status{0, 0, IsDone()};
    for (const auto& job : _jobs) {
        status.TotalBytes += job->expectedSize;
        status.DownloadedBytes += job->downloadedBytes;
    }
    return status;
}

float DownloadOperation::PercentComplete() const { return IsDone() ? 1.0f : GetDownloadStatus().Percent(); }

void DownloadOperation::Update() {
    bool pending = false;
    for (const auto& job : _jobs) {
        if (!job->finished) {
            pending = true;
        } else if (job->error) {
            ReleaseJobs();
            Fail(std::make_exception_ptr(
                OperationException("Unable to download the dependencies of the requested content.", job->error)));
            return;
        }
    }
    if (pending) return;
    ReleaseJobs();
    Succeed();
}

// Reached from Update and from OnDestroy; the flag makes the second call do nothing, so the
// interest in each job is given up once.
void DownloadOperation::ReleaseJobs() {
    if (_released) return;
    _released = true;
    if (auto state = Running())
        for (const auto& job : _jobs) state->ReleaseDownload(job);
}

void DownloadOperation::OnDestroy() { ReleaseJobs(); }

}  // namespace Engine::RemoteContent::detail
