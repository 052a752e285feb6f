#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace Engine {

// The device's on-screen keyboard. At most one is open at a time: opening another closes the one
// before (it reads inactive and keeps its last text and status). What the user types comes from
// InputDriver (tests, the host's input script). Text is UTF-8; the character limit counts UTF-16
// units, 0 for none. Main thread; the open keyboard belongs to the running host.
class TouchScreenKeyboard {
public:
    enum class Type { Default = 0, ASCIICapable = 1, NumbersAndPunctuation = 2, URL = 3, NumberPad = 4,
                      PhonePad = 5, NamePhonePad = 6, EmailAddress = 7 };
    enum class Status { Visible = 0, Done = 1, Canceled = 2, LostFocus = 3 };

    struct Options {
        Type type = Type::Default;
        bool autocorrection = true;
        bool multiline = false;
        bool secure = false;
        bool alert = false;
    };

    static std::shared_ptr<TouchScreenKeyboard> Open(const std::string& text, const Options& options);
    static std::shared_ptr<TouchScreenKeyboard> Open(const std::string& text) { return Open(text, Options()); }
    // The open keyboard, or null.
    static std::shared_ptr<TouchScreenKeyboard> Current();

    const std::string& Text() const { return _text; }
    // Cut to the character limit.
    void SetText(const std::string& text);
    int32_t CharacterLimit() const { return _characterLimit; }
    // Cuts the current text when it is longer.
    void SetCharacterLimit(int32_t limit);
    Status GetStatus() const { return _status; }
    const Options& GetOptions() const { return _options; }
    bool Active() const { return _active; }
    // Hides it; the text and status stay readable.
    void Close();

private:
    friend class InputDriver;
    // The user's side: type at the end (up to the limit); done or cancelled, keeping the text.
    void Append(const std::string& text);
    void Finish(Status status);

    std::string _text;
    Options _options;
    int32_t _characterLimit = 0;
    Status _status = Status::Visible;
    bool _active = false;
};

}  // namespace Engine
