#pragma once

#include <memory>
#include <string>

#include "Engine/Core/TypeRegistry.h"
#include "Engine/Scene/Resources.h"
#include "Scripts/DesignPattern/JsonAsset.h"

namespace Brannock::DesignPatterns {

// The one instance per run of a config asset type T (deriving JsonSingletonAsset<T>), loaded on
// first use from the built-in resources at T::RelativePath + "/" + T's short name (T may declare
// its own RelativePath). T reads itself from
// JSON (a member FromJson, or nlohmann's from_json) and is default constructible.
template <class T>
class JsonSingletonAsset : public JsonAsset {
public:
    static constexpr const char* RelativePath = "ConfigAssets";

    // The asset gets its file's name as its Name. Without an asset, a new blank one (whose name is
    // empty) with the error "Created new " + T's short name; it stays the instance, so the error
    // comes once per run and type.
    static T& Instance() {
        const std::string typeName = Engine::TypeRegistry::NameOf<T>();
        return Engine::Resources::Config<T>(std::string(T::RelativePath) + "/" + typeName, "Created new " + typeName);
    }
};

}  // namespace Brannock::DesignPatterns
