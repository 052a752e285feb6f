#pragma once

#include <string>

#include "UIFramework/Attribute/Attribute.h"

namespace Brannock::UI {

// The resource folder of a config class's asset, without a trailing separator; put on the class
// through its TypeDescription (the first one counts, inherited ones too).
class ConfigAttribute final : public Attribute {
public:
    explicit ConfigAttribute(std::string filePath) : _filePath(std::move(filePath)) {}
    const std::string& FilePath() const { return _filePath; }

private:
    std::string _filePath;
};

}  // namespace Brannock::UI
