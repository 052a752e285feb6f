/*
 * Finds the data service and checks config text for the trigger kinds, throwing on bad input while
 * the trigger is still being built.
 */
#include "Scripts/Triggers/FeatureTriggerSources.h"

#include <charconv>
#include <stdexcept>

#include "Scripts/Extensions/StringExtensions.h"
#include "Scripts/Services/DataService.h"
#include "Scripts/Services/Services.h"

namespace Geartide::Triggers {

DataService& FeatureTriggerSources::Data(const char* kind) {
    auto* data = Tools::Services::Get<DataService>();
    if (!data) throw std::runtime_error(std::string("[Triggers] ") + kind + " needs the data service, which is not registered.");
    return *data;
}

int32_t FeatureTriggerSources::ParseInt(const std::string& text) {
    std::size_t begin = text.find_first_not_of(" \t\r\n");
    std::size_t end = text.find_last_not_of(" \t\r\n");
    int32_t value = 0;
    if (begin != std::string::npos) {
        const char* first = text.data() + begin;
        const char* last = text.data() + end + 1;
        // from_chars takes no leading plus, so it is skipped: " +12 " gives 12, while a lone "+"
        // is kept and fails.
        if (*first == '+' && last - first > 1) ++first;
        auto [stop, error] = std::from_chars(first, last, value);
        // Text left over, as in "12a", or a value beyond 32 bits falls through to the throw.
        if (error == std::errc() && stop == last) return value;
    }
    throw std::invalid_argument("The input string '" + text + "' was not in a correct format.");
}

// The operands are dummies; the call matters only for its throw.
void FeatureTriggerSources::CheckOperator(const std::string& op) { (void)StringExtensions::Operator(op, 0, 0); }

}  // namespace Geartide::Triggers
