#pragma once

namespace Engine {
class SkeletonAnimation;
}

namespace Brannock::UI {

class SkeletonExtensions {
public:
    SkeletonExtensions() = delete;

    // The skeleton's colour with alpha = value, through its set-colour.
    static void SetAlpha(Engine::SkeletonAnimation& skeleton, float value);
};

}  // namespace Brannock::UI
