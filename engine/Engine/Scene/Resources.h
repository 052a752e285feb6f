#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>

#include <nlohmann/json.hpp>

#include "Engine/Core/ConfigAsset.h"
#include "Engine/Core/Debug.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Scene/TextAsset.h"

namespace Engine {

namespace detail {
template <class T>
concept StaticFromJson = requires(const nlohmann::json& j) { T::FromJson(j); };
template <class T>
concept MemberFromJson = !StaticFromJson<T> && std::is_default_constructible_v<T> &&
                         requires(T& t, const nlohmann::json& j) { t.FromJson(j); };
template <class T>
concept NlohmannReadable = requires(const nlohmann::json& j, T& t) { j.get_to(t); };

template <class T>
std::shared_ptr<T> MakeAsset(const nlohmann::json& j) {
    if constexpr (StaticFromJson<T>) {
        using R = decltype(T::FromJson(j));
        if constexpr (std::is_same_v<std::remove_cvref_t<R>, T>) {
            return std::make_shared<T>(T::FromJson(j));
        } else {
            return std::shared_ptr<T>(T::FromJson(j));  // shared_ptr or unique_ptr
        }
    } else if constexpr (MemberFromJson<T>) {
        auto asset = std::make_shared<T>();
        asset->FromJson(j);
        return asset;
    } else {
        static_assert(NlohmannReadable<T>,
                      "a resource type reads itself: a static FromJson(json), a member FromJson(json) or a "
                      "nlohmann from_json (e.g. NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT)");
        auto asset = std::make_shared<T>();
        j.get_to(*asset);
        return asset;
    }
}
}  // namespace detail

// A config asset as LoadJsonConfig found it: the asset read from its file, or a blank one.
template <class T>
struct JsonConfig {
    std::shared_ptr<T> asset;  // never null
    bool loaded = false;       // false: the blank T, the file was missing or unreadable
};

// Built-in config assets: content/Resources/<path>.json, read into the asked type. Missing files
// answer null and log nothing (callers log their own errors); a file that is longer than
// MaxContentFileBytes, is not valid JSON or does not fit the type logs an error naming it and
// answers null. Such a failure is kept for the run: later look-ups of the file (as that type, for
// one that did not fit) answer null at once, neither reading it nor logging again.
class Resources {
public:
    // Cached by path and type: a second Load answers the same object.
    template <class T>
    static std::shared_ptr<T> Load(const std::string& path);
    // A new T from the file each call (only failures are kept).
    template <class T>
    static std::shared_ptr<T> Read(const std::string& path);
    // The config asset at path, read fresh; without a readable file, a blank T (its member
    // initialisers are the defaults) and missingError logged. The config singletons keep the result.
    template <class T>
    static JsonConfig<T> LoadJsonConfig(const std::string& path, const std::string& missingError);

    // The config singletons' loader: the config asset at path, kept once per run and type. Read on
    // first use (and again once the kept one was destroyed); without a readable file, the blank T of
    // LoadJsonConfig with missingError logged, kept like a found one, so the error comes once. A
    // found config asset is named after its file; onLoaded runs once on each asset read from a file.
    template <class T>
    static T& Config(const std::string& path, const std::string& missingError, void (*onLoaded)(T&) = nullptr);
    // Forgets the kept config at path: the next Config reads it again.
    template <class T>
    static void ForgetConfig(const std::string& path);

    // Null when missing; logs and answers null when the file is too long or not valid JSON.
    static std::optional<nlohmann::json> LoadJson(const std::string& path);
    // The text file content/Resources/<path>, the path with its extension; read fresh, not cached.
    // Null when missing or unreadable, logging nothing; null with a logged error when it is longer
    // than MaxContentFileBytes (then kept as failed, like a config).
    static std::shared_ptr<TextAsset> LoadText(const std::string& path);
    static std::filesystem::path FilePath(const std::string& path);
    static bool Exists(const std::string& path);
    // Drops the cache and the failures (the next look-up reads the file again). Both belong to the
    // running host.
    static void UnloadAll();

private:
    template <class T>
    static std::string TypedKey(const std::string& path) {
        return path + '\n' + typeid(T).name();
    }
    static std::shared_ptr<void> Cached(const std::string& key);
    static void Store(const std::string& key, std::shared_ptr<void> asset);
    // The configs kept for the running host, by path and type. A kept one is found without building
    // a key: the config singletons ask for theirs on hot paths.
    static std::shared_ptr<void>& ConfigSlot(std::string_view path, std::type_index type);
    // Failed look-ups of this run, by the key of what failed: the path for a file that could not be
    // read or parsed, a typed key for one that did not fit its type.
    static bool HasFailed(const std::string& key);
    static void MarkFailed(const std::string& key);
};

template <class T>
std::shared_ptr<T> Resources::Read(const std::string& path) {
    const std::string key = TypedKey<T>(path);
    if (HasFailed(key)) return nullptr;
    auto json = LoadJson(path);
    if (!json) return nullptr;
    try {
        return detail::MakeAsset<T>(*json);
    } catch (const std::exception& e) {
        MarkFailed(key);
        Debug::LogError("The resource '" + path + "' couldn't be read as " + TypeRegistry::NameOf<T>() + ": " +
                        e.what());
        return nullptr;
    }
}

template <class T>
std::shared_ptr<T> Resources::Load(const std::string& path) {
    const std::string key = TypedKey<T>(path);
    if (auto cached = Cached(key)) return std::static_pointer_cast<T>(cached);
    auto asset = Read<T>(path);
    if (asset) Store(key, asset);
    return asset;
}

template <class T>
JsonConfig<T> Resources::LoadJsonConfig(const std::string& path, const std::string& missingError) {
    if (auto asset = Read<T>(path)) return {std::move(asset), true};
    Debug::LogError(missingError);
    return {std::make_shared<T>(), false};
}

template <class T>
T& Resources::Config(const std::string& path, const std::string& missingError, void (*onLoaded)(T&)) {
    std::shared_ptr<void>& slot = ConfigSlot(path, typeid(T));
    if (slot) {
        T& kept = *std::static_pointer_cast<T>(slot);
        if constexpr (std::is_base_of_v<ConfigAsset, T>) {
            if (!kept.IsDestroyed()) return kept;
        } else {
            return kept;
        }
    }
    JsonConfig<T> config = LoadJsonConfig<T>(path, missingError);
    T& asset = *config.asset;
    slot = std::move(config.asset);
    if (config.loaded) {
        if constexpr (std::is_base_of_v<ConfigAsset, T>) asset.SetName(std::filesystem::path(path).filename().string());
        if (onLoaded) onLoaded(asset);
    }
    return asset;
}

template <class T>
void Resources::ForgetConfig(const std::string& path) {
    ConfigSlot(path, typeid(T)).reset();
}

}  // namespace Engine
