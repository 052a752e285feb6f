/*
 * Builds, compares, hashes and prints operation outcomes, and holds the text helpers for typed
 * results. Equality and hashing both start from the concrete class, the success flag and the
 * message, so equal outcomes get equal hashes. An absent message prints like an empty one but does
 * not compare equal to it.
 */
#include "OperationResult.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>

#include <typeindex>

#include "Engine/Core/TypeRegistry.h"

namespace Vantor::Common::Async::Operations {

// Callers share one immutable object, whose message is empty rather than absent.
const std::shared_ptr<const IOperationResult<>>& OperationResult<void>::Success() {
    static const std::shared_ptr<const IOperationResult<>> success =
        std::make_shared<const OperationResult<void>>(true, std::string());
    return success;
}

std::shared_ptr<const IOperationResult<>> OperationResult<void>::Failure(std::optional<std::string> message) {
    return std::make_shared<const OperationResult<void>>(false, std::move(message));
}

bool OperationResult<void>::PrintMembers(std::string& builder) const {
    builder += "IsSuccess = ";
    builder += _isSuccess ? "True" : "False";
    builder += ", Message = ";
    if (_message) builder += *_message;
    return true;
}

bool OperationResult<void>::Equals(const OperationResult<void>& other) const {
    if (this == &other) return true;
    // Comparing the concrete classes keeps an untyped outcome from equalling a typed one that has
    // the same flag and message.
    return EqualityContract() == other.EqualityContract() && _isSuccess == other._isSuccess &&
           _message == other._message;
}

std::string OperationResult<void>::ToString() const {
    std::string text = "IsSuccess: ";
    text += _isSuccess ? "True" : "False";
    text += ", Message: ";
    if (_message) text += *_message;
    return text;
}

std::size_t OperationResult<void>::BaseHash() const {
    // The standard lets hash_code differ between runs of a program, so these hashes must not be
    // stored.
    std::size_t h = EqualityContract().hash_code();
    h = h * 31 + std::hash<bool>{}(_isSuccess);
    // An absent message gets a fixed constant, as there is no string to hash.
    h = h * 31 + (_message ? std::hash<std::string>{}(*_message) : std::size_t{0x9e3779b9});
    return h;
}

std::size_t OperationResult<void>::GetHashCode() const { return BaseHash(); }

namespace detail {

// The platform's shortest round-trip text: plain digits while the exponent lies within the
// type's precision, else d.dddE+XX.
std::string FloatingText(double value, bool single) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    char buffer[64];
    // The cast makes the digits the shortest for a float; 0.1f formatted as a double would show
    // its widening error.
    auto result = single ? std::to_chars(buffer, buffer + sizeof buffer, static_cast<float>(value),
                                         std::chars_format::scientific)
                         : std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
    bool negative = !text.empty() && text.front() == '-';
    if (negative) text.remove_prefix(1);
    auto e = text.find('e');
    std::string digits;
    // Dropping the point leaves bare digits, so 12.5, written as 1.25e+01, becomes "125" with
    // exponent 1.
    for (char c : text.substr(0, e))
        if (c != '.') digits += c;
    int exponent = std::atoi(std::string(text.substr(e + 1)).c_str());
    int precision = single ? 7 : 15;

    std::string out;
    if (exponent >= precision || exponent < -4) {
        out += digits[0];
        if (digits.size() > 1) {
            out += '.';
            out += digits.substr(1);
        }
        out += 'E';
        out += exponent < 0 ? '-' : '+';
        std::string exp = std::to_string(std::abs(exponent));
        // Pads the exponent to two digits: 1.5e-7 gives "1.5E-07".
        if (exp.size() < 2) exp.insert(0, 1, '0');
        out += exp;
    } else if (exponent >= 0) {
        // The exponent plus one is the number of digits before the point. 1500 has digits "15" and
        // exponent 3, so two zeros are added; 12.5 splits "125" after two digits.
        auto whole = static_cast<std::size_t>(exponent) + 1;
        if (digits.size() <= whole) {
            out = digits + std::string(whole - digits.size(), '0');
        } else {
            out = digits.substr(0, whole) + "." + digits.substr(whole);
        }
    } else {
        // For 0.00012 the exponent is -4, which puts three zeros between the point and "12".
        out = "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    }
    return negative ? "-" + out : out;
}

std::string TypeNameText(const std::type_info& type) { return Engine::TypeRegistry::FullNameOf(std::type_index(type)); }

}  // namespace detail

}  // namespace Vantor::Common::Async::Operations
