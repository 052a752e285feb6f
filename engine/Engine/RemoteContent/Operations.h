#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "Engine/Core/ConfigAsset.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/RemoteContent/AsyncOperationHandle.h"
#include "Engine/RemoteContent/Bundle.h"
#include "Engine/RemoteContent/OperationException.h"
#include "Engine/RemoteContent/ResourceLocation.h"
#include "Engine/RemoteContent/SystemState.h"
#include "Engine/Scene/Resources.h"
#include "Engine/Scene/Template.h"

namespace Engine::RemoteContent::detail {

// Computes its result in its first update (the frame after it started); a throw fails it.
template <class T>
class DeferredOperation final : public TypedOperation<T> {
public:
    DeferredOperation(std::string name, std::function<T()> compute)
        : _name(std::move(name)), _compute(std::move(compute)) {}

    std::string DebugName() const override { return _name; }
    void Update() override { this->Succeed(_compute()); }

private:
    std::string _name;
    std::function<T()> _compute;
};

// Done from the start: succeeded with the result, or failed with the message when there is one.
template <class T>
class CompletedOperation final : public TypedOperation<T> {
public:
    CompletedOperation(T result, const std::string& errorMessage) {
        if (errorMessage.empty()) {
            this->Succeed(std::move(result));
        } else {
            this->Fail(std::make_exception_ptr(OperationException(errorMessage)));
        }
    }
    std::string DebugName() const override { return "CompletedOperation"; }
};

// The bundles an asset needs, loaded (and kept) while the asset is.
class BundleDependencies {
public:
    enum class State { Pending, Ready, Failed };

    explicit BundleDependencies(ResourceLocationPtr asset);
    BundleDependencies(const BundleDependencies&) = delete;
    BundleDependencies& operator=(const BundleDependencies&) = delete;
    // Releasing is the owning operation's OnDestroy; an operation that is merely freed (its run
    // over) must not reach into the system.
    ~BundleDependencies() = default;

    State Update();
    std::exception_ptr Error() const { return _error; }
    // The asset's data in its own bundle; null when the bundle lacks it. Ready only.
    const nlohmann::json* AssetData() const;
    DownloadStatus Status(bool done) const;
    void Release();

private:
    ResourceLocationPtr _asset;
    std::vector<AsyncOperationHandle<std::shared_ptr<const Bundle>>> _bundles;
    std::exception_ptr _error;
};

// An asset of a bundle made into a T: a Template from a template location, the JSON itself, or
// any type the built-in resources can read (see Resources::Load).
template <class T>
std::shared_ptr<T> MakeAsset(const nlohmann::json& data, const ResourceLocation& location) {
    if constexpr (std::is_same_v<T, nlohmann::json>) {
        return std::make_shared<nlohmann::json>(data);
    } else if constexpr (std::is_same_v<T, Template>) {
        if (!location.IsSceneObject())
            throw std::runtime_error("the location holds a " + std::string(KindName(location.ResourceType())) +
                                     ", not a template");
        return std::make_shared<Template>(data, location.InternalId());
    } else {
        if (location.IsSceneObject()) throw std::runtime_error("the location holds a template; load it as a Template");
        auto asset = Engine::detail::MakeAsset<T>(data);
        if constexpr (requires { asset->SetName(std::string()); }) asset->SetName(location.InternalId());
        return asset;
    }
}

// Whether a loaded asset has been destroyed; assets that are neither objects nor config assets
// live as long as they are held.
template <class T>
bool IsDestroyedAsset(const T* asset) {
    if constexpr (std::is_base_of_v<ConfigAsset, T> || std::is_base_of_v<Object, T>) {
        return asset && asset->IsDestroyed();
    } else {
        (void)asset;
        return false;
    }
}

// The shared load of one location as a T.
template <class T>
class AssetOperation final : public TypedOperation<std::shared_ptr<T>> {
public:
    explicit AssetOperation(ResourceLocationPtr location) : _location(location), _dependencies(std::move(location)) {}

    std::string DebugName() const override {
        return "Load " + TypeRegistry::NameOf<T>() + " '" + _location->PrimaryKey() + "'";
    }
    DownloadStatus GetDownloadStatus() const override { return _dependencies.Status(this->IsDone()); }
    float PercentComplete() const override { return this->IsDone() ? 1.0f : GetDownloadStatus().Percent(); }
    std::shared_ptr<const void> AssetResult() const override { return this->Result(); }
    bool IsAssetDestroyed() const override { return IsDestroyedAsset(this->Result().get()); }

    void Update() override {
        auto state = _dependencies.Update();
        if (state == BundleDependencies::State::Pending) return;
        if (state == BundleDependencies::State::Failed) {
            Forget();
            this->Fail(std::make_exception_ptr(OperationException(
                "Dependency Exception: the asset '" + _location->PrimaryKey() + "' couldn't be loaded.",
                _dependencies.Error())));
            return;
        }
        const nlohmann::json* data = _dependencies.AssetData();
        if (!data) {
            Forget();
            this->Fail(std::make_exception_ptr(OperationException(
                "The bundle '" + _location->Dependencies().front()->PrimaryKey() + "' holds no asset '" +
                _location->InternalId() + "' for the address '" + _location->PrimaryKey() + "'.")));
            return;
        }
        try {
            this->Succeed(MakeAsset<T>(*data, *_location));
        } catch (const std::exception& e) {
            Forget();
            this->Fail(std::make_exception_ptr(OperationException("The asset '" + _location->PrimaryKey() +
                                                                      "' couldn't be read as " +
                                                                      TypeRegistry::NameOf<T>() + ": " + e.what(),
                                                                  std::current_exception())));
        }
    }

protected:
    // Unloading a config asset destroys it, so holders of the object can tell it is gone.
    void OnDestroy() override {
        Forget();
        _dependencies.Release();
        if constexpr (std::is_base_of_v<ConfigAsset, T>) ConfigAsset::Destroy(this->Result().get());
    }

private:
    void Forget() {
        if (auto state = CurrentIfRunning()) state->ForgetAssetOperation(_location.get(), typeid(T), this);
    }

    ResourceLocationPtr _location;
    BundleDependencies _dependencies;
};

// Waits for an operation, then hands it to a continuation and completes with the continuation's
// operation. Holds (and at its end releases) both.
template <class TOut, class TIn>
class ChainOperation final : public TypedOperation<TOut> {
public:
    using Next = std::function<AsyncOperationHandle<TOut>(const AsyncOperationHandle<TIn>&)>;

    ChainOperation(AsyncOperationHandle<TIn> input, Next next) : _input(std::move(input)), _next(std::move(next)) {}

    std::string DebugName() const override { return "Chain"; }
    DownloadStatus GetDownloadStatus() const override {
        const AsyncOperationHandle<>& current = _started ? static_cast<const AsyncOperationHandle<>&>(_output) : _input;
        return current.IsValid() ? current.GetDownloadStatus() : DownloadStatus{0, 0, this->IsDone()};
    }

    void Update() override {
        if (!_started) {
            if (!_input.IsValid()) {
                this->Fail(std::make_exception_ptr(OperationException("The chained operation was released.")));
                return;
            }
            if (!_input.IsDone()) return;
            if (_input.Status() == AsyncOperationStatus::Failed) {
                this->Fail(std::make_exception_ptr(OperationException(
                    "Dependency Exception: the chained operation failed.", _input.OperationException())));
                return;
            }
            _started = true;
            _output = _next(_input);
        }
        if (!_output.IsValid()) {
            this->Fail(std::make_exception_ptr(OperationException("The continuation's operation was released.")));
            return;
        }
        if (!_output.IsDone()) return;
        if (_output.Status() == AsyncOperationStatus::Succeeded) {
            this->Succeed(_output.Result());
        } else {
            this->Fail(_output.OperationException());
        }
    }

protected:
    void OnDestroy() override {
        if (_output.IsValid()) _output.Operation()->Release();
        if (_input.IsValid()) _input.Operation()->Release();
    }

private:
    AsyncOperationHandle<TIn> _input;
    Next _next;
    AsyncOperationHandle<TOut> _output;
    bool _started = false;
};

template <class T>
AsyncOperationHandle<T> FailedHandle(std::exception_ptr error) {
    auto op = std::make_shared<DeferredOperation<T>>("Failed", [error]() -> T { std::rethrow_exception(error); });
    Current().Track(op);
    return AsyncOperationHandle<T>(op);
}

}  // namespace Engine::RemoteContent::detail
