/*
 * Keeps the set of switched-on feature names per host; a name not in the set is off, so unknown
 * names need no handling.
 */
#include "Engine/Rendering/RenderFeatures.h"

#include <set>

#include "Engine/Core/HostLocal.h"

namespace Engine {

namespace {
// std::less<> lets contains take a string_view without building a string.
HostLocal<std::set<std::string, std::less<>>> s_enabled;
}

bool RenderFeatures::IsEnabled(std::string_view feature) { return s_enabled.Get().contains(feature); }

void RenderFeatures::SetEnabled(const std::string& feature, bool enabled) {
    if (enabled)
        s_enabled.Get().insert(feature);
    else
        s_enabled.Get().erase(feature);
}

}  // namespace Engine
