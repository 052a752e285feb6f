#include "Xml.h"

#include <filesystem>
#include <stdexcept>
#include <string>

#include "FileSystemExceptions.h"
#include "Paths.h"

namespace Vantor::Common {

pugi::xml_document Xml::GetOrCreate(std::string_view filePath) {
    const std::filesystem::path path(Paths::Normalize(filePath));
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return Create(filePath);
    pugi::xml_document document;
    const pugi::xml_parse_result loaded = document.load_file(path.c_str());
    if (!loaded) {
        throw std::runtime_error("The XML document " + path.string() + " does not load: " + loaded.description() +
                                 " at offset " + std::to_string(loaded.offset));
    }
    return document;
}

pugi::xml_document Xml::Create(std::string_view filePath) {
    const std::optional<std::string> folder = Paths::GetDirectoryName(filePath);
    if (!folder) throw DirectoryNotFoundException(std::string(filePath));
    std::filesystem::create_directories(std::filesystem::path(*folder));
    return pugi::xml_document();
}

}  // namespace Vantor::Common
