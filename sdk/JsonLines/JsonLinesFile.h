#pragma once

#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

namespace Sdk {

// A file of the data folder that a stand-in appends one JSON object a line to, so that a person
// can read what the service would have received. Each line is flushed as it is written, so a
// killed run leaves whole lines. A file that cannot be opened is reported once and then skipped.
class JsonLinesFile {
public:
    explicit JsonLinesFile(std::string fileName) : _fileName(std::move(fileName)) {}

    void Write(const nlohmann::ordered_json& line);
    const std::string& FileName() const { return _fileName; }

private:
    std::string _fileName;
    std::ofstream _stream;
    bool _failed = false;
};

}  // namespace Sdk
