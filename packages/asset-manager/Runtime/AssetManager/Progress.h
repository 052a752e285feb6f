/*
 * Holds the latest progress value and passes it on in two ways: through the Changed event and
 * through an optional action given at construction. Report does both, while SetValue raises only
 * the event. The id serves to label the text form.
 */
#pragma once

#include <charconv>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>

#include "AssetManager/IProgress.h"
#include "Engine/Core/Culture.h"
#include "Engine/Core/Event.h"

namespace Brannock {

// A progress reporter that keeps its last value and raises Changed on every assignment, equal
// values included.
template <class T>
class Progress : public IProgress<T> {
public:
    Engine::Event<Progress&, T> Changed;

    Progress() = default;
    explicit Progress(std::function<void(T)> action) : _action(std::move(action)) {}
    explicit Progress(std::string id) : _id(std::move(id)) {}
    Progress(std::string id, std::function<void(T)> action) : _id(std::move(id)), _action(std::move(action)) {}
    Progress(const Progress&) = delete;
    Progress& operator=(const Progress&) = delete;

    T Value() const { return _value; }
    void SetValue(T value) {
        // Stored before the event is raised, so a listener that reads Value() sees the new value.
        _value = value;
        Changed.Raise(*this, _value);
    }

    void Report(T value) override {
        SetValue(value);
        // Listeners run first, and the action gets the stored value: if a listener set another one
        // meanwhile, the action sees that one.
        if (_action) _action(_value);
    }

    const std::string& Id() const { return _id; }
    Progress& SetId(std::string id) {
        _id = std::move(id);
        return *this;
    }

    std::string ToString() const { return "Progress (" + _id + "): " + ValueText(_value); }

private:
    static std::string ValueText(const T& v) {
        if constexpr (std::is_arithmetic_v<T>) {
            char buffer[64];
            // Always writes a point whatever the culture, so 0.5 gives "0.5" and becomes "0,5"
            // where the separator is a comma.
            auto result = std::to_chars(buffer, buffer + sizeof buffer, v);
            std::string text(buffer, result.ptr);
            // Printed in the current culture, like the value's own default text.
            if (auto point = text.find('.'); point != std::string::npos)
                text.replace(point, 1, Engine::Culture::DecimalSeparator());
            return text;
        } else {
            // A T that is not arithmetic must offer its own ToString().
            return v.ToString();
        }
    }

    std::string _id;
    T _value{};
    std::function<void(T)> _action;
};

}  // namespace Brannock
