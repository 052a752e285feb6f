/*
 * Builds identifiers from two application names kept in file-wide strings. SetApplicationNames has
 * to run before the first identifier is built, since earlier calls see empty names and Value is
 * then just "_"; the strings have no lock, so setting them must not overlap a read. The names are
 * stored as given and trimmed at each read.
 */
#include "Identity.h"

#include <typeindex>
#include <vector>

#include <re2/re2.h>

#include "Engine/Core/TypeRegistry.h"

namespace Vantor::Common {

namespace {
std::string g_companyName;
std::string g_productName;

constexpr std::string_view WhiteSpace = " \t\n\r\f\v";

std::string Trim(std::string_view text) {
    auto first = text.find_first_not_of(WhiteSpace);
    if (first == std::string_view::npos) return {};
    auto last = text.find_last_not_of(WhiteSpace);
    return std::string(text.substr(first, last - first + 1));
}

bool IsBlank(std::string_view text) { return text.find_first_not_of(WhiteSpace) == std::string_view::npos; }

const RE2& Replacement() {
    static const RE2 pattern("[ \\-,.]");
    return pattern;
}
}  // namespace

void Identity::SetApplicationNames(std::string companyName, std::string productName) {
    g_companyName = std::move(companyName);
    g_productName = std::move(productName);
}

std::string Identity::CompanyName() { return Trim(g_companyName); }
std::string Identity::ProductName() { return Trim(g_productName); }
std::string Identity::Value() { return CompanyName() + "_" + ProductName(); }

std::string Identity::GetUniqueId(const std::type_info& type, std::string_view prefix, std::string_view suffix) {
    std::string core = Value() + "_" + Engine::TypeRegistry::FullNameOf(std::type_index(type));
    std::string id;
    if (IsBlank(prefix) && IsBlank(suffix)) {
        id = std::move(core);
    } else {
        std::vector<std::string> data;
        if (!IsBlank(prefix)) data.push_back(Trim(prefix));
        data.push_back(std::move(core));
        if (!IsBlank(suffix)) data.push_back(Trim(suffix));
        for (std::size_t i = 0; i < data.size(); ++i) {
            if (i > 0) id += '_';
            id += data[i];
        }
    }
    // Each match is one character, so ", " becomes two underscores. With names "Red Fox" and
    // "My-Game", type "Shop.Data.Item" and prefix " ui ", id goes from "ui_Red
    // Fox_My-Game_Shop.Data.Item" to "ui_Red_Fox_My_Game_Shop_Data_Item".
    RE2::GlobalReplace(&id, Replacement(), "_");
    return id;
}

}  // namespace Vantor::Common
