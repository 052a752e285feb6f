#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>

namespace Vantor::Common::detail {

// Splits bytes as they arrive into lines at "\n", "\r" or "\r\n", the way the platform's line
// reader does: a last line without an end still counts, empty lines between two ends too.
class LineReader {
public:
    explicit LineReader(std::function<void(std::string_view)> onLine) : _onLine(std::move(onLine)) {}

    void Feed(std::string_view bytes) {
        for (char c : bytes) {
            if (_afterCarriageReturn && c == '\n') {
                _afterCarriageReturn = false;
                continue;
            }
            _afterCarriageReturn = c == '\r';
            if (c == '\n' || c == '\r') {
                _onLine(_line);
                _line.clear();
            } else {
                _line += c;
            }
        }
    }

    // The stream has ended.
    void End() {
        if (!_line.empty()) _onLine(_line);
        _line.clear();
        _afterCarriageReturn = false;
    }

private:
    std::function<void(std::string_view)> _onLine;
    std::string _line;
    bool _afterCarriageReturn = false;
};

}  // namespace Vantor::Common::detail
