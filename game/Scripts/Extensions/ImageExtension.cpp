/*
 * Changes the alpha, size, fill and sprite of UI images, at once or over time. The size and fill
 * tweens keep their running value in a shared float and reach the image through a handle, while
 * the image is also set as their target. CrossFade builds on SetAlpha and two fades, using a
 * temporary child image that the second fade's kill callback removes.
 */
#include "Scripts/Extensions/ImageExtension.h"

#include "Engine/Core/Object.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Tweening/Tweens.h"
#include "Scripts/Extensions/TweenShortcuts.h"
#include "UIFramework/Element/Image.h"

namespace Geartide {

namespace UI = Brannock::UI;

void ImageExtension::SetAlpha(UI::Image& image, float alpha) {
    Engine::Color32 c = image.Color();
    // The cast drops the fraction: 0.5 gives 127.5 and so 127.
    c.a = static_cast<uint8_t>(static_cast<int>(alpha * 255));
    image.SetColor(c);
}

Engine::Tween ImageExtension::SizeTo(UI::Image& image, const glm::vec2& size, float duration) {
    Engine::Ref<UI::Image> ref(&image);
    // Taken at the call, not when the tween begins to run, so later size changes do not move the
    // starting point.
    const glm::vec2 start = image.Size();
    // Getter and setter are separate lambdas, so the progress from 0 to 1 lives in a float both of
    // them own.
    auto v = std::make_shared<float>(0);
    return Engine::Tweens::To(
               [v] { return *v; },
               [=](float x) {
                   *v = x;
                   if (ref) ref->SetSize(start + (size - start) * x);
               },
               1.0f, duration)
        .SetTarget(&image);
}

Engine::Tween ImageExtension::FillAmountTo(UI::Image& image, float value, float duration) {
    // The starting fill is likewise read at the call.
    return FillAmountTo(image, image.FillAmount(), value, duration);
}

Engine::Tween ImageExtension::FillAmountTo(UI::Image& image, float from, float value, float duration) {
    Engine::Ref<UI::Image> ref(&image);
    auto current = std::make_shared<float>(from);
    return Engine::Tweens::To(
               [current] { return *current; },
               [ref, current](float x) {
                   *current = x;
                   // The image may be destroyed while the tween still runs; the handle then tests
                   // false and only the shared value moves on.
                   if (ref) ref->SetFillAmount(x);
               },
               value, duration)
        .SetTarget(&image);
}

void ImageExtension::SetNativeSize(UI::Image& image, float factor) { image.SetSize(image.NativeSize() * factor); }

void ImageExtension::SetNativeSize(UI::Image& image, const glm::vec2& limit) {
    const glm::vec2 n = image.NativeSize();
    // The longer native side takes its own component of limit and the other follows by ratio:
    // 200×100 with a limit of 50×50 becomes 50×25. A square image takes the second branch.
    image.SetSize(n.x > n.y ? glm::vec2(limit.x, n.y * limit.x / n.x) : glm::vec2(n.x * limit.y / n.y, limit.y));
}

void ImageExtension::SetSizeX(UI::Image& image, float x) { image.SetSize({x, image.Size().y}); }

void ImageExtension::SetSizeY(UI::Image& image, float y) { image.SetSize({image.Size().x, y}); }

std::optional<std::array<Engine::Tween, 2>> ImageExtension::CrossFade(UI::Image& image,
                                                                      std::shared_ptr<Engine::Sprite> newSprite,
                                                                      float duration, float delay) {
    if (image.Sprite() == newSprite) return std::nullopt;
    auto* object = Engine::SceneObject::Create("CrossFade", image.GetTransform());
    object->SetLayer(image.GetSceneObject()->Layer());
    auto* copy = object->AddComponent<UI::Image>();
    copy->SetSize(image.Size());
    copy->SetSprite(image.Sprite());
    // The copy stays invisible until the first fade starts, so during the delay only the image
    // itself is seen.
    SetAlpha(*copy, 0);
    object->GetTransform()->SetLocalPosition({0, 0, -0.01f});
    object->GetTransform()->SetLocalScale({1, 1, 1});

    Engine::Ref<UI::Image> imageRef(&image);
    Engine::Ref<UI::Image> copyRef(copy);
    Engine::Tween first = TweenShortcuts::FadeTo(image, 1, duration).SetDelay(delay).OnStart([=] {
        // Both objects are needed for the swap. Old picture to the copy at full alpha, new sprite
        // to the image at zero, all in one callback.
        if (!copyRef || !imageRef) return;
        SetAlpha(*copyRef, 1);
        SetAlpha(*imageRef, 0);
        imageRef->SetSprite(newSprite);
    });
    Engine::Tween second = TweenShortcuts::FadeTo(*copy, 0, duration).SetDelay(delay).OnKill([copyRef] {
        // The copy is a child of the image and may already be gone with it, hence the check.
        if (copyRef) Engine::Object::Destroy(copyRef->GetSceneObject());
    });
    return std::array<Engine::Tween, 2>{first, second};
}

}  // namespace Geartide
