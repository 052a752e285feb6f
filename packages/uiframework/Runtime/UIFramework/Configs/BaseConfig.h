#pragma once

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "Engine/Core/ConfigAsset.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Scene/Resources.h"
#include "UIFramework/Attribute/AttributeHelper.h"
#include "UIFramework/Configs/ConfigAttribute.h"

namespace Brannock::UI {

// A config asset kept once per concrete type T and run (T derives from BaseConfig<T>), found in the
// built-in resources at its folder (the first ConfigAttribute on T or a base, see
// TypeDescription) + "/" + T's short name. T reads itself from JSON like any resource type and is
// default constructible, its member initialisers being the blank values.
template <class T>
class BaseConfig : public Engine::ConfigAsset {
public:
    ~BaseConfig() override = default;

    // Loads the asset on first use (again once it was destroyed) and calls OnInit on it. When
    // there is none, a blank T is kept instead with the error "Created new name" (once: it is
    // then cached); OnInit is not called on it.
    static T& Instance() {
        return Engine::Resources::Config<T>(Path(), "Created new name",
                                            [](T& found) { static_cast<BaseConfig<T>&>(found).OnInit(); });
    }
    // The asset name of Instance.
    static std::string Name() { return static_cast<const Engine::ConfigAsset&>(Instance()).Name(); }

    // The folder of the first ConfigAttribute on T or its bases; empty without one.
    static std::string Folder() {
        for (const TypeDescription* t = &TypeDescription::Of<T>(); t; t = t->BaseType) {
            if (auto a = AttributeHelper::GetClassAttribute<ConfigAttribute>(*t)) return a->FilePath();
        }
        return {};
    }

    // Where Instance reads the asset: the folder and T's short name, always inside the resource
    // folders, also with an empty folder ("/Name").
    static std::string Path() {
        std::string path = Folder() + "/" + Engine::TypeRegistry::NameOf<T>();
        while (!path.empty() && path.front() == '/') path.erase(0, 1);
        return path;
    }

    // Called once on an asset that was found.
    virtual void OnInit() {}
    // The editor's reset of an asset: forgets the cached instance, so the next read loads again.
    virtual void Reset() { Engine::Resources::ForgetConfig<T>(Path()); }

protected:
    BaseConfig() = default;
};

}  // namespace Brannock::UI
