/*
 * Keeps at most one open on-screen keyboard per host and edits its text within a character limit.
 * Open replaces the current keyboard and marks the old one inactive; Append goes through SetText,
 * so added text is limited too.
 */
#include "Engine/Input/TouchScreenKeyboard.h"

#include "Engine/Core/HostLocal.h"
#include "Engine/Text/Unicode.h"

namespace Engine {
namespace {

HostLocal<std::shared_ptr<TouchScreenKeyboard>>& OpenKeyboard() {
    static HostLocal<std::shared_ptr<TouchScreenKeyboard>> open;
    return open;
}

// Counts the limit in UTF-16 units; 0 or less means no limit. With limit 2, a letter followed by a
// surrogate pair is cut to the letter alone.
std::string Limited(const std::string& text, int32_t limit) {
    if (limit <= 0) return text;
    std::u16string units = Unicode::Utf8ToUtf16(text);
    if (units.size() <= static_cast<std::size_t>(limit)) return text;
    units.resize(static_cast<std::size_t>(limit));
    // A pair cut in half would leave half a character.
    if (!units.empty() && Unicode::IsHighSurrogate(units.back())) units.pop_back();
    return Unicode::Utf16ToUtf8(units);
}

}  // namespace

std::shared_ptr<TouchScreenKeyboard> TouchScreenKeyboard::Open(const std::string& text, const Options& options) {
    auto& open = OpenKeyboard().Get();
    if (open) open->_active = false;
    open = std::make_shared<TouchScreenKeyboard>();
    open->_text = text;
    open->_options = options;
    open->_active = true;
    return open;
}

std::shared_ptr<TouchScreenKeyboard> TouchScreenKeyboard::Current() { return OpenKeyboard().Get(); }

void TouchScreenKeyboard::SetText(const std::string& text) { _text = Limited(text, _characterLimit); }

void TouchScreenKeyboard::SetCharacterLimit(int32_t limit) {
    _characterLimit = limit;
    _text = Limited(_text, limit);
}

void TouchScreenKeyboard::Close() {
    _active = false;
    auto& open = OpenKeyboard().Get();
    // A keyboard that was already replaced must not close its successor.
    if (open.get() == this) open.reset();
}

void TouchScreenKeyboard::Append(const std::string& text) { SetText(_text + text); }

void TouchScreenKeyboard::Finish(Status status) {
    _status = status;
    Close();
}

}  // namespace Engine
