#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

namespace Vantor::Common {

// Identifier strings built from the application's company and product names.
class Identity {
public:
    Identity() = delete;

    // The engine has no application settings of its own: the host hands them over at start.
    static void SetApplicationNames(std::string companyName, std::string productName);

    // Trimmed of leading and trailing white space.
    static std::string CompanyName();
    static std::string ProductName();
    // CompanyName + "_" + ProductName.
    static std::string Value();

    // Value, "_" and the type's full name as the type registry gives it ("Shop.Data.Item"), with
    // the non-blank trimmed prefix before and suffix after, joined by "_"; every blank, hyphen,
    // comma and full stop becomes "_".
    static std::string GetUniqueId(const std::type_info& type, std::string_view prefix = {}, std::string_view suffix = {});
};

}  // namespace Vantor::Common
