#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Engine/RemoteContent/AssetReference.h"
#include "EngineExtensions/Collections/SerializedDictionary.h"
#include "Scripts/Configs/LoadableConfig.h"

namespace Geartide::Tutorials {

// One tutorial of the config: its runner kind, whether it is built, and the runner's parameters.
class TutorialRunnerConfig {
public:
    void FromJson(const nlohmann::json& json);

    const std::string& RunnerType() const { return _runnerType; }
    bool IsEnabled() const { return _isEnabled; }
    const Brannock::SerializedDictionary<std::string, std::string>& Params() const { return _params; }

    // The parameter under the key; a missing key is a std::runtime_error that names the runner and
    // the key, so that a runner that needs it does not start.
    const std::string& Param(const std::string& key) const;

private:
    std::string _runnerType;
    bool _isEnabled = false;
    Brannock::SerializedDictionary<std::string, std::string> _params;
};

// The tutorials: which runners exist and in which order (which decides who waits for whom), and
// the pointer views they show.
class TutorialsConfig : public Configs::LoadableConfig {
public:
    using AssetReference = Engine::RemoteContent::AssetReference;

    void FromJson(const nlohmann::json& json) override;

    const std::vector<TutorialRunnerConfig>& RunnerConfigs() const { return _runnerConfigs; }
    const AssetReference& MovingViewReference() const { return _movingViewReference; }
    const AssetReference& ArrowViewReference() const { return _arrowViewReference; }
    const AssetReference& HandViewReference() const { return _handViewReference; }

    // A floating-point parameter as the invariant culture writes it; 1 when it does not parse.
    static float ParseFloatOrOne(const std::string& text);
    // A whole number of 32 bits, spaces around allowed; anything else is a std::runtime_error.
    static int32_t ParseInt(const std::string& text);

private:
    std::vector<TutorialRunnerConfig> _runnerConfigs;
    AssetReference _movingViewReference;
    AssetReference _arrowViewReference;
    AssetReference _handViewReference;
};

}  // namespace Geartide::Tutorials
