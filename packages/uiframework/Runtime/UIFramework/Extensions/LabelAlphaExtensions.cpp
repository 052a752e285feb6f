/*
 * Sets a label's alpha by writing its current colour back with that alpha.
 */
#include "UIFramework/Extensions/LabelAlphaExtensions.h"

#include "Engine/Text/TextLabel.h"

namespace Brannock::UI {

void LabelAlphaExtensions::SetAlpha(Engine::TextLabel& label, float value) {
    label.SetColor(label.Color().WithAlpha(value));
}

}  // namespace Brannock::UI
