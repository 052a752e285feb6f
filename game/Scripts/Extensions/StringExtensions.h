#pragma once

#include <compare>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Geartide {

class StringExtensions {
public:
    StringExtensions() = delete;

    // a <op> b for the operator texts "<", ">", "<=", ">=", "==" and "!=" (white space around the
    // text is ignored). Throws std::invalid_argument "Invalid comparison operator: " + the text as
    // given for any other text.
    template <class A, class B>
        requires std::three_way_comparable_with<A, B>
    static bool Operator(std::string_view op, const A& a, const B& b);

private:
    // The text without the platform's white space at either end (UTF-8).
    static std::string_view TrimWhiteSpace(std::string_view text);
};

template <class A, class B>
    requires std::three_way_comparable_with<A, B>
bool StringExtensions::Operator(std::string_view op, const A& a, const B& b) {
    const std::string_view trimmed = TrimWhiteSpace(op);
    const auto c = a <=> b;
    if (trimmed == "<") return c < 0;
    if (trimmed == ">") return c > 0;
    if (trimmed == "<=") return c <= 0;
    if (trimmed == ">=") return c >= 0;
    if (trimmed == "==") return c == 0;
    if (trimmed == "!=") return c != 0;
    throw std::invalid_argument("Invalid comparison operator: " + std::string(op));
}

}  // namespace Geartide
