/*
 * Lists enabled 2D colliders for the queries and gives the shapes their placement, read from the
 * transform on each call.
 */
#include "Engine/Physics/Collider2D.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "Engine/Scene/TemplateReader.h"
#include "Engine/Scene/Transform.h"

namespace Engine {

Collider2D::~Collider2D() { Unlist(); }

float Collider2D::Depth() const { return GetTransform()->Position().z; }

Collider2D::Frame Collider2D::WorldFrame() const {
    const glm::mat4& m = GetTransform()->LocalToWorldMatrix();
    const glm::vec4 centre = m * glm::vec4(_offset, 0, 1);
    // Dropping z shortens an axis that leans out of the plane: a unit x axis turned 60 degrees
    // about y comes out 0.5 long.
    return Frame{glm::vec2(centre), glm::vec2(m[0]), glm::vec2(m[1])};
}

void Collider2D::OnEnable() {
    // Listed twice, a collider would be found twice by each query.
    if (std::find(s_all.begin(), s_all.end(), this) == s_all.end()) s_all.push_back(this);
}

void Collider2D::OnDisable() { Unlist(); }

void Collider2D::Unlist() { std::erase(s_all, this); }

void Collider2D::ReadFields(const nlohmann::json& fields, TemplateReader& reader) {
    Behaviour::ReadFields(fields, reader);
    reader.Read(fields, "offset", _offset);
    reader.Read(fields, "isTrigger", _isTrigger);
}

}  // namespace Engine
