/*
 * Appends JSON records to a file in the data folder, opening it on the first write, so
 * constructing the object needs no running host.
 */
#include "JsonLines/JsonLinesFile.h"

#include "Engine/Core/Debug.h"
#include "Engine/Core/Run.h"

namespace Sdk {

void JsonLinesFile::Write(const nlohmann::ordered_json& line) {
    // One failed open is final for this object: later lines are dropped without another attempt or
    // log entry.
    if (_failed) return;
    if (!_stream.is_open()) {
        const auto path = Engine::IRun::Require().DataPath() / _fileName;
        // Append mode keeps the lines of earlier runs; binary mode keeps '\n' from being
        // translated.
        _stream.open(path, std::ios::out | std::ios::app | std::ios::binary);
        if (!_stream) {
            _failed = true;
            Engine::Debug::LogError("[Sdk] Cannot open " + path.string() + " for writing: its lines are not kept.");
            return;
        }
    }
    // Replacement of invalid UTF-8 keeps one bad text from ending the record.
    _stream << line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
    _stream.flush();
}

}  // namespace Sdk
