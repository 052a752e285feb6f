/*
 * Declares the operations behind bundle loads, instantiation and fetching bundles ahead of use.
 * Each is driven by Update until it succeeds or fails, and OnDestroy gives back what it still
 * holds: a download, a template load or an instance.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "Engine/Core/Ref.h"
#include "Engine/RemoteContent/AsyncOperationHandle.h"
#include "Engine/RemoteContent/Bundle.h"
#include "Engine/RemoteContent/ResourceLocation.h"
#include "Engine/Scene/Template.h"

namespace Engine {
class SceneObject;
class Transform;
}  // namespace Engine

namespace Engine::RemoteContent::detail {

struct DownloadJob;

// The shared load of one bundle: read from content/, read from the cache, or downloaded first.
class BundleOperation final : public TypedOperation<std::shared_ptr<const Bundle>> {
public:
    explicit BundleOperation(ResourceLocationPtr bundle);
    std::string DebugName() const override;
    DownloadStatus GetDownloadStatus() const override;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    ResourceLocationPtr _bundle;
    // Null when the bundle ships with the app or was in the cache at construction.
    std::shared_ptr<DownloadJob> _job;
    // Keeps Update and OnDestroy from releasing the same download twice.
    bool _jobReleased = false;
};

// A tracked copy of a loaded template.
class InstanceOperation final : public TypedOperation<Ref<SceneObject>> {
public:
    // With hasPosition set, position and rotation place the copy and worldSpace is not used.
    struct Placement {
        bool hasPosition = false;
        glm::vec3 position{0.0f};
        glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
        // Tells a request without a parent from one whose parent has since been destroyed, which
        // must fail.
        bool hasParent = false;
        Ref<Transform> parent;
        bool worldSpace = false;
    };

    InstanceOperation(AsyncOperationHandle<std::shared_ptr<Template>> load, Placement placement);
    std::string DebugName() const override;
    DownloadStatus GetDownloadStatus() const override;
    SceneObject* InstanceResult() const override;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    AsyncOperationHandle<std::shared_ptr<Template>> _load;
    Placement _placement;
    // 0 until the copy is made and tracked.
    int _instanceId = 0;
};

// Fetches the missing remote bundles of some locations.
class DownloadOperation final : public Operation {
public:
    explicit DownloadOperation(std::vector<ResourceLocationPtr> locations);
    ~DownloadOperation() override = default;
    std::string DebugName() const override;
    DownloadStatus GetDownloadStatus() const override;
    float PercentComplete() const override;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void ReleaseJobs();

    std::vector<ResourceLocationPtr> _locations;
    // Kept after their release, so the status still reports their bytes.
    std::vector<std::shared_ptr<DownloadJob>> _jobs;
    bool _released = false;
};

}  // namespace Engine::RemoteContent::detail
