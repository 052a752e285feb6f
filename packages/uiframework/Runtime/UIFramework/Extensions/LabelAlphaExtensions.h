#pragma once

namespace Engine {
class TextLabel;
}

namespace Brannock::UI {

class LabelAlphaExtensions {
public:
    LabelAlphaExtensions() = delete;

    // The label's colour with alpha = value.
    static void SetAlpha(Engine::TextLabel& label, float value);
};

}  // namespace Brannock::UI
