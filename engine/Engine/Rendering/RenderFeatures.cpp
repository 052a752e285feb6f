#include "Engine/Rendering/RenderFeatures.h"

#include <set>

#include "Engine/Core/HostLocal.h"

namespace Engine {

namespace {
HostLocal<std::set<int>> s_enabled;
}

bool RenderFeatures::IsEnabled(int feature) { return s_enabled.Get().contains(feature); }

void RenderFeatures::SetEnabled(int feature, bool enabled) {
    if (enabled)
        s_enabled.Get().insert(feature);
    else
        s_enabled.Get().erase(feature);
}

}  // namespace Engine
