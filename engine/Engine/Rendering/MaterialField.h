#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "Engine/Rendering/Material.h"

namespace Engine {

class TemplateReader;

// A renderer's material field: the path of a built-in material resource, or null for none.
// False (out kept) when the field is absent, or after logging when it names no material.
bool ReadMaterialField(const nlohmann::json& fields, std::string_view key, TemplateReader& reader,
                       std::shared_ptr<Material>& out);
// A list of such paths; a missing material keeps its slot empty, so the slots keep their numbers.
bool ReadMaterialsField(const nlohmann::json& fields, std::string_view key, TemplateReader& reader,
                        std::vector<std::shared_ptr<Material>>& out);

}  // namespace Engine
