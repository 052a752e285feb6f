#include "UIFramework/Text/QuadData.h"

#include "UIFramework/Text/Emoji/EmojiTexture.h"

namespace Brannock::UI {

QuadData::QuadData(const EmojisData& emoji, std::shared_ptr<const EmojiTexture> texture)
    : emojiTexture(std::move(texture)), size(emoji.size), offset(emoji.offset), name() {}

}  // namespace Brannock::UI
