#pragma once

#include "UIFlow/Manager/IWindowViewLoader.h"

namespace Brannock::UIFlow {

// Windows from the object model's templates: the asset key is a template path under the content
// folder (Engine::Template::Load). Loads complete at once.
class TemplateWindowViewLoader : public IWindowViewLoader {
public:
    Engine::Task<View*> LoadView(const WindowAssetReference& reference, Engine::Transform* parent) override;
    void ReleaseView(const WindowAssetReference& reference, View* view) override;
};

}  // namespace Brannock::UIFlow
