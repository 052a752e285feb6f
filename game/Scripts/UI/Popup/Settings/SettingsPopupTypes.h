#pragma once

namespace Geartide::UI::Settings {

// The settings popup's view class and what its template uses. Idempotent.
void RegisterSettingsPopupTypes();

}  // namespace Geartide::UI::Settings
