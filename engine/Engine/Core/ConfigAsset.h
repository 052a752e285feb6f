#pragma once

#include <string>

namespace Engine {

// Base of config assets: objects read from the built-in resources (Resources) or created blank
// in memory, with an asset name. The engine can destroy one; whoever cached it must then treat it
// as missing.
class ConfigAsset {
public:
    virtual ~ConfigAsset() = default;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    bool IsDestroyed() const { return _destroyed; }
    // Null does nothing.
    static void Destroy(ConfigAsset* asset) {
        if (asset) asset->_destroyed = true;
    }

private:
    std::string _name;
    bool _destroyed = false;
};

}  // namespace Engine
