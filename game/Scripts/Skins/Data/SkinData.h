#pragma once

#include <optional>
#include <string>

#include "Scripts/Data/Codec/Members.h"
#include "Scripts/Extensions/SerializableHashSet.h"

namespace Geartide {

// The skin the player wears and the skins the player owns.
struct SkinData {
    std::optional<std::string> SkinType;  // none until a skin is chosen
    SerializableHashSet<std::string> UnlockedSkins;

    static constexpr auto SaveMembers() {
        using namespace Data::Codec;
        return Members<SkinData>(Member(1, &SkinData::SkinType), Member(2, &SkinData::UnlockedSkins));
    }
};

}  // namespace Geartide
