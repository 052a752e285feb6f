#pragma once

#include <string>

namespace Brannock::DesignPatterns {

// A config asset that knows its name; the base of the JSON config singletons.
class JsonAsset {
public:
    virtual ~JsonAsset() = default;

    // Plain stored text; writing it does nothing else.
    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

private:
    std::string _name;
};

}  // namespace Brannock::DesignPatterns
