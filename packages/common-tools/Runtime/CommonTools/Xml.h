#pragma once

#include <string_view>

#include <pugixml.hpp>

namespace Vantor::Common {

// XML documents on disk.
class Xml {
public:
    Xml() = delete;

    // The document in the file when there is one (a file that is no well-formed XML throws
    // std::runtime_error naming it and the fault). Otherwise a new empty document, after making
    // the file's folder; the file itself is not written. A path with no folder part throws
    // DirectoryNotFoundException with the path as its message.
    static pugi::xml_document GetOrCreate(std::string_view filePath);

private:
    static pugi::xml_document Create(std::string_view filePath);
};

}  // namespace Vantor::Common
