#pragma once

#include "Engine/Async/Task.h"
#include "UIFlow/Manager/WindowAssetReference.h"

namespace Engine {
class Transform;
}

namespace Brannock::UIFlow {

class View;

// How a concrete manager turns a window asset into a live view, and back.
class IWindowViewLoader {
public:
    virtual ~IWindowViewLoader() = default;

    // Instantiates the window under parent and answers its view of the reference's view class.
    // Fails when the asset or the view class cannot be found.
    virtual Engine::Task<View*> LoadView(const WindowAssetReference& reference, Engine::Transform* parent) = 0;
    // Destroys a view this loader made for the reference, with its window object.
    virtual void ReleaseView(const WindowAssetReference& reference, View* view) = 0;
};

}  // namespace Brannock::UIFlow
