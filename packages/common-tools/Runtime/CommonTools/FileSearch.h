#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "Async/Operations/OperationResult.h"

namespace Vantor::Common {

// The answer of a file or folder search: the path found, or a failure with its message. A file
// search that finds nothing answers no path at all, a folder search an empty one.
using SearchResult = Async::Operations::OperationResult<std::optional<std::string>>;

namespace detail {

enum class SearchKind { Files, Directories };

// The searches Files::Find and Directories::Find share: the argument checks, the walk of the tree
// (breadth-first, names in byte order, folder links not followed) and the upward search.
SearchResult Find(SearchKind kind, std::string_view location, std::string_view pattern);
SearchResult FindUpwards(SearchKind kind, std::string_view location, std::string_view pattern,
                         uint32_t searchUpwardsLevel);

// Whether a name matches a pattern of "*" (any run of characters, also none) and "?" (any one
// character); every other character stands for itself, letter case counting.
bool MatchesPattern(std::string_view name, std::string_view pattern);

}  // namespace detail
}  // namespace Vantor::Common
