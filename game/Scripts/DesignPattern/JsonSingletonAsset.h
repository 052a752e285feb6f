#pragma once

#include <memory>
#include <string>

#include "Engine/Core/Debug.h"
#include "Engine/Scene/Resources.h"
#include "Engine/Core/TypeRegistry.h"
#include "Scripts/DesignPattern/JsonAsset.h"

namespace Brannock::DesignPatterns {

// The one instance of a config asset type T (deriving JsonSingletonAsset<T>), loaded on first use
// from the built-in resources at RelativePath + "/" + T's short name. T reads itself from JSON
// (a member FromJson, or nlohmann's from_json) and is default constructible.
template <class T>
class JsonSingletonAsset : public JsonAsset {
public:
    static constexpr const char* RelativePath = "ConfigAssets";

    // The asset gets its file's name as its Name. Without an asset, a new blank one (whose name is
    // empty) with the error "Created new " + T's short name; it stays the instance, so the error
    // comes once per run and type.
    static T& Instance() {
        if (s_instance) return *s_instance;
        const std::string typeName = Engine::TypeRegistry::NameOf<T>();
        if (auto loaded = Engine::Resources::Load<T>(std::string(RelativePath) + "/" + typeName)) {
            loaded->SetName(typeName);
            s_instance = std::move(loaded);
            return *s_instance;
        }
        s_instance = std::make_shared<T>();
        s_instance->SetName(std::string());
        Engine::Debug::LogError("Created new " + typeName);
        return *s_instance;
    }

private:
    static inline std::shared_ptr<T> s_instance;
};

}  // namespace Brannock::DesignPatterns
