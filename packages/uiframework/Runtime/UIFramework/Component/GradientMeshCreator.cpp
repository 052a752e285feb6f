/*
 * Builds a vertex-coloured strip mesh for the element's rect and shows it through a mesh renderer
 * and a mesh filter on the same object. Awake gives the renderer its material, while a change of
 * the rect's size runs UpdateMesh, which turns the gradient's key times into vertices, colours and
 * triangles and passes the new mesh to the filter. Both components are looked up on first use and
 * added when the object has none.
 */
#include "UIFramework/Component/GradientMeshCreator.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "Engine/Rendering/MeshFilter.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "Engine/Scene/Resources.h"
#include "Engine/Scene/TemplateReader.h"
#include "UIFramework/Element/Image.h"

namespace Brannock::UI {

GradientMeshCreator::GradientMeshCreator()
    : _gradient({{Engine::Color(1, 0, 0), 0}, {Engine::Color(0, 1, 0), 1}}, {{1, 0}, {0.5f, 1}}) {}

// A copy finds its own components and builds its own mesh.
GradientMeshCreator::GradientMeshCreator(const GradientMeshCreator& other)
    : Element(other), _direction(other._direction), _gradient(other._gradient), _material(other._material) {}

GradientMeshCreator::~GradientMeshCreator() = default;

const std::shared_ptr<Engine::Material>& GradientMeshCreator::Material() {
    // A load that gives nothing is not remembered, so the next call tries the path again.
    if (!_material) _material = Engine::Resources::Load<Engine::Material>(Image::DefaultMaterialPath);
    return _material;
}

Engine::MeshRenderer* GradientMeshCreator::MeshRenderer() {
    // An existing component is preferred, so that an object set up with its own renderer does not
    // get a second one.
    if (!_meshRenderer) {
        auto* r = GetComponent<Engine::MeshRenderer>();
        _meshRenderer = r ? r : GetSceneObject()->AddComponent<Engine::MeshRenderer>();
    }
    return _meshRenderer.Get();
}

Engine::MeshFilter* GradientMeshCreator::MeshFilter() {
    if (!_meshFilter) {
        auto* f = GetComponent<Engine::MeshFilter>();
        _meshFilter = f ? f : GetSceneObject()->AddComponent<Engine::MeshFilter>();
    }
    return _meshFilter.Get();
}

float GradientMeshCreator::Remap(float value, float inputMin, float inputMax, float outputMin, float outputMax) {
    // Linear and not clamped: 5 from the range 0 to 10 into 0 to 100 gives 5 * 100 / 10 + 0 = 50,
    // and 12 gives 120. The input range must not be empty, since its length is the divisor.
    return (value - inputMin) * (outputMax - outputMin) / (inputMax - inputMin) + outputMin;
}

bool GradientMeshCreator::ContainsColorKeyTime(float keyTime) const {
    const float epsilon = std::numeric_limits<float>::epsilon();
    return std::any_of(_gradient.ColorKeys().begin(), _gradient.ColorKeys().end(), [&](const auto& key) {
        const float t = key.time;
        // Near 0.5 the relative part is only 0.0000005, so the floor of eight epsilons, about
        // 0.00000095, decides.
        return std::abs(t - keyTime) < std::max(0.000001f * std::max(std::abs(t), std::abs(keyTime)), epsilon * 8);
    });
}

std::vector<float> GradientMeshCreator::GetGradientTimes() const {
    // Both ends are always present, so the strip covers the whole rect even when the first key
    // comes later. Colour keys at 0 and 1 with an alpha key at 0.5 give 0, 0.5, 1.
    std::vector<float> times{0, 1};
    const auto listed = [&](float t) { return std::find(times.begin(), times.end(), t) != times.end(); };
    for (const auto& key : _gradient.ColorKeys()) {
        if (!listed(key.time)) times.push_back(key.time);
    }
    for (const auto& key : _gradient.AlphaKeys()) {
        // An alpha key that almost meets a colour key is dropped, which avoids a sliver of a quad
        // between them.
        if (!ContainsColorKeyTime(key.time) && !listed(key.time)) times.push_back(key.time);
    }
    std::sort(times.begin(), times.end());
    return times;
}

void GradientMeshCreator::UpdateMesh() {
    const glm::vec2 size = Size();
    _width = size.x;
    _height = size.y;
    _minX = -0.5f * _width;
    _maxX = 0.5f * _width;
    _minY = -0.5f * _height;
    _maxY = 0.5f * _height;

    const std::vector<float> times = GetGradientTimes();
    const int n = static_cast<int>(times.size());
    std::vector<glm::vec3> vertices(static_cast<std::size_t>(2 * n));
    std::vector<glm::vec2> uvs(vertices.size());
    std::vector<Engine::Color> colors(vertices.size());
    const bool vertical = IsVertical();
    for (int s = 0; s < 2; ++s) {
        for (int i = 0; i < n; ++i) {
            const float t = times[static_cast<std::size_t>(i)];
            // Reversing moves the vertex and leaves its colour and texture coordinate at t: from
            // top to bottom, t = 0 lies at _maxY.
            const float along = IsReverse() ? 1 - t : t;
            const auto side = static_cast<float>(s);
            // Vertical strips store the two sides of a time next to each other, horizontal ones
            // store a full row per side. With three times, i = 1 and s = 1 give index 3 or 4. The
            // triangle indices below rely on this layout.
            const auto v = static_cast<std::size_t>(vertical ? 2 * i + s : s * n + i);
            if (vertical) {
                vertices[v] = {_minX + side * (_maxX - _minX), _minY + along * (_maxY - _minY), 0};
                uvs[v] = {side, t};
            } else {
                vertices[v] = {_minX + along * (_maxX - _minX), _minY + side * (_maxY - _minY), 0};
                uvs[v] = {t, side};
            }
            colors[v] = _gradient.Evaluate(t);
        }
    }
    std::vector<int> triangles;
    triangles.reserve(static_cast<std::size_t>(6 * (n - 1)));
    // One quad for each pair of neighbouring times. With n = 3 and j = 1 the vertical quad uses
    // vertices 2 to 5, the horizontal one 1, 2, 4 and 5.
    for (int j = 0; j + 1 < n; ++j) {
        if (vertical) {
            triangles.insert(triangles.end(), {2 * j, 2 * j + 1, 2 * j + 2, 2 * j + 1, 2 * j + 2, 2 * j + 3});
        } else {
            triangles.insert(triangles.end(), {j, j + 1, j + n, j + 1, j + n, j + n + 1});
        }
    }
    _mesh = std::make_shared<Engine::Mesh>("Gradient Mesh");
    _mesh->SetVertices(vertices);
    _mesh->SetUVs(0, uvs);
    _mesh->SetTriangles(triangles);
    _mesh->SetColors(colors);
    MeshFilter()->SetSharedMesh(_mesh);
}

void GradientMeshCreator::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    Element::ReadFields(fields, reader);
    reader.Read(fields, "_direction", _direction);
    reader.Read(fields, "_gradient", _gradient);
    if (auto it = fields.find("_material"); it != fields.end() && it->is_string()) {
        if (auto material = Engine::Resources::Load<Engine::Material>(it->get<std::string>())) {
            // Replaced only by a material that was found; otherwise the previous one stays and the
            // error is logged.
            _material = std::move(material);
        } else {
            reader.LogError("the material '" + it->get<std::string>() + "' is missing");
        }
    }
}

void GradientMeshCreator::Awake() {
    Element::Awake();
    // SetMaterial merely stores the pointer; this is the step that hands it to the renderer.
    MeshRenderer()->SetSharedMaterial(Material());
}

}  // namespace Brannock::UI
