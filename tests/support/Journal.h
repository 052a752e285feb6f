#pragma once

#include <string>
#include <vector>

namespace TestSupport {

// What a suite's fakes write down as they are called, in order; each test clears it first.
inline std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

}  // namespace TestSupport
