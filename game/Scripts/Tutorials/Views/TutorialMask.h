#pragma once

#include <memory>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "Engine/Async/Task.h"
#include "Engine/Core/Ref.h"
#include "Engine/Scene/Behaviour.h"

namespace Engine {
class Sprite;
class Transform;
}  // namespace Engine

namespace Brannock::UI {
class Element;
}

namespace Geartide::Tutorials {

class TutorialMaskPlane;

// The one dimming overlay of the game, on the tutorial layer: a dark plane with a shaped hole over
// what the player must tap, faded in and out and moved from target to target. The operations are
// static and work on the instance (the last to start); without one they do nothing. Fields:
// _overlap (the plane), _showAlpha, _showDuration, _hideDuration (seconds), _squareMask,
// _circleMask, _triangleMask, _ellipseMask (the hole pictures).
class TutorialMask : public Engine::Behaviour {
    ENGINE_COMPONENT(TutorialMask)

public:
    enum class MaskShape { Square = 0, Circle = 1, Triangle = 2, Ellipse = 3 };

    struct HighlightParams {
        HighlightParams(float positionX, float positionY, float sizeX, float sizeY, bool withScale, MaskShape shape)
            : Position(positionX, positionY), Size(sizeX + 1, sizeY + 1), WithScale(withScale), Shape(shape) {}
        // World x and y of the hole's centre.
        glm::vec2 Position;
        glm::vec2 Size;
        // The overlay zooms in from 1.3 times its scale.
        bool WithScale;
        MaskShape Shape;
    };

    static constexpr glm::vec3 BaseScale{3.0f, 3.0f, 3.0f};

    TutorialMask() = default;
    TutorialMask(const TutorialMask& other);

    static TutorialMask* Instance();

    static Engine::Task<void> Show(Brannock::UI::Element& element);
    static Engine::Task<void> Show(HighlightParams params, float multiplier, float scaleModifier);
    static Engine::Task<void> Show(HighlightParams params, Engine::Transform* parent, float multiplier,
                                   float scaleModifier);
    static Engine::Task<void> AddMask(Brannock::UI::Element& element);
    static Engine::Task<void> AddMask(HighlightParams params, float multiplier);
    static Engine::Task<void> AddMask(const glm::vec3& position, const glm::vec2& size, float multiplier);
    // Fades out and puts the overlay away; nothing when it is not shown.
    static Engine::Task<void> Hide();
    // Show's placement at once, without tweens.
    static void Set(HighlightParams params, float multiplier, float scaleModifier);

    static HighlightParams ParamsOf(Brannock::UI::Element& element);

    TutorialMaskPlane* Overlap() const { return _overlap.Get(); }
    // The hole picture of a shape; any value but 1, 2 and 3 is the square.
    const std::shared_ptr<Engine::Sprite>& Picture(MaskShape shape) const;
    float ShowAlpha() const { return _showAlpha; }
    float ShowDuration() const { return _showDuration; }
    float HideDuration() const { return _hideDuration; }

    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) override;
    void RemapReferences(const Engine::ReferenceMap& map) override;

protected:
    void Start() override;

private:
    Engine::Task<void> ShowInstance(HighlightParams params, float multiplier, float scaleModifier);
    Engine::Task<void> ShowMask(glm::vec2 position, glm::vec2 size, float multiplier);
    Engine::Task<void> HideInstance();
    void Place(const HighlightParams& params, float multiplier);

    Engine::Ref<TutorialMaskPlane> _overlap;
    float _showAlpha = 0.7f;
    float _showDuration = 0.5f;
    float _hideDuration = 0.3f;
    std::shared_ptr<Engine::Sprite> _squareMask;
    std::shared_ptr<Engine::Sprite> _circleMask;
    std::shared_ptr<Engine::Sprite> _triangleMask;
    std::shared_ptr<Engine::Sprite> _ellipseMask;
};

}  // namespace Geartide::Tutorials
