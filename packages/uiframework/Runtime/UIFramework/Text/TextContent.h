#pragma once

#include <string>
#include <vector>

#include "UIFramework/Text/TextInfo.h"

namespace Brannock::UI {

// A text's parsed display string and its character records: record i belongs to character i of
// hyphenedText (any record past its end is ignored).
struct TextContent {
    // The display string as parsed, before trimming.
    std::u16string parsedText;
    // The display string that layout and mesh work on.
    std::u16string hyphenedText;
    std::vector<TextInfo> info;
    int countEmojis = 0;
    bool onlyOneEmoji = false;
    // A gradient in use is animated.
    bool animateText = false;
};

}  // namespace Brannock::UI
