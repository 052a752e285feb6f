/*
 * Builds the presets by value, so a screen can change its own list without touching another's.
 */
#include "Scripts/UI/TopBar/TopBarSettings.h"

namespace Geartide {

TopBarSettings TopBarSettings::Default() {
    return {true, {Currency::Experience, Currency::ExperienceTokens, Currency::Bucks, Currency::Gems}};
}

// The same value as Empty(): no currency listed, so every entry is hidden.
TopBarSettings TopBarSettings::DefaultWithoutSettings() { return {false, {}}; }

TopBarSettings TopBarSettings::Empty() { return {false, {}}; }

TopBarSettings TopBarSettings::Core() { return {false, {Currency::Bucks}}; }

TopBarSettings TopBarSettings::WithoutSettingsButton() {
    return {false, {Currency::Experience, Currency::ExperienceTokens, Currency::Stones, Currency::Gems}};
}

}  // namespace Geartide
