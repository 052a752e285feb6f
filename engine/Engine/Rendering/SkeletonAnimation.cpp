#include "Engine/Rendering/SkeletonAnimation.h"

#include "Engine/Scene/TemplateReader.h"

namespace Engine {

SkeletonAnimation::~SkeletonAnimation() = default;

void SkeletonAnimation::ReadFields(const nlohmann::json& fields, TemplateReader& reader) {
    Component::ReadFields(fields, reader);
    reader.Read(fields, "color", _color);
}

}  // namespace Engine
