/*
 * Fills one pool entry from JSON, leaving its template either loaded or empty; InitPool skips keys
 * whose template is empty.
 */
#include "ObjectPool/PoolItem.h"

#include <nlohmann/json.hpp>

#include "Engine/Core/Debug.h"
#include "Engine/Core/JsonNumber.h"
#include "Engine/Scene/Template.h"

namespace Brannock::ObjectPool {

void PoolItem::FromJson(const nlohmann::json& j) {
    Count = Engine::JsonNumber::Read(j, "Count", uint32_t{0});
    // Reset first, so the early returns for a missing, null or empty path also drop a previously
    // loaded template.
    Template.reset();
    auto path = j.find("Template");
    if (path == j.end() || path->is_null()) return;
    const auto text = path->get<std::string>();
    if (text.empty()) return;
    Template = Engine::Template::Load(text);
    if (!Template) Engine::Debug::LogError("[PoolItem] Template '" + text + "' not found.");
}

}  // namespace Brannock::ObjectPool
