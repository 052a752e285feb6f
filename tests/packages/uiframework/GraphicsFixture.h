/*
 * Supplies the graphics tests with ready-made nodes, images and a sprite atlas, plus an image that
 * records how often it is rebuilt. MakeImage builds on MakeNode, so an image starts on a rect that
 * already has its pivot and size, and MeshOf then gives access to the geometry it produced.
 */
#pragma once

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "Engine/Rendering/Mesh.h"
#include "Engine/Rendering/MeshFilter.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "Engine/Rendering/SpriteAtlas.h"
#include "UIFramework/Element/Image.h"
#include "UIFramework/UIFrameworkTypes.h"
#include "UiFixture.h"
#include "support/TypeRegistration.h"

namespace UiTests {

// An image that counts its rebuilds.
class CountingImage : public UI::Image {
    ENGINE_COMPONENT(CountingImage)
public:
    CountingImage() = default;
    CountingImage(const CountingImage&) = default;
    // Counts first and then forwards, so the real mesh is still built and a test can check both
    // the count and the result.
    void Rebuild() override {
        ++rebuilds;
        Image::Rebuild();
    }
    int rebuilds = 0;
};

// Objects with rect nodes for images and masks, and sprites of a small atlas.
class GraphicsFixture : public UiFixture {
protected:
    // Registers the UI types up front, since tests built on this fixture name components by string
    // in templates.
    GraphicsFixture() { TestSupport::RegisterTypes(&UI::RegisterTypes); }

    static Engine::SceneObject* MakeNode(const std::string& name, Engine::SceneObject* parent = nullptr,
                                         glm::vec2 size = {100, 50}, glm::vec2 pivot = {0.5f, 0.5f}) {
        auto* o = parent ? Engine::SceneObject::Create(name, parent->GetTransform()) : Engine::SceneObject::Create(name);
        auto* rect = o->AddComponent<Engine::RectTransform>();
        rect->SetPivot(pivot);
        rect->SetSizeDelta(size);
        return o;
    }
    template <class T = UI::Image>
    static T* MakeImage(const std::string& name, Engine::SceneObject* parent = nullptr, glm::vec2 size = {100, 50},
                        glm::vec2 pivot = {0.5f, 0.5f}) {
        return MakeNode(name, parent, size, pivot)->AddComponent<T>();
    }

    // Needs a MeshFilter that already holds a mesh. The reference does not own it, so fetch it
    // again after a change instead of keeping it.
    static const Engine::Mesh& MeshOf(UI::GraphicsObject& g) {
        return *g.GetComponent<Engine::MeshFilter>()->SharedMesh();
    }

    // A 400 × 200 texture with a 200 × 100 sprite "Wide" at (100, 50), a 40 × 40 "Framed" with
    // borders of 10, and a 64 × 64 "Padded" with 4 pixels of padding each side.
    static std::shared_ptr<Engine::SpriteAtlas> MakeAtlas(const std::string& tag = "Test", bool lateBinding = false) {
        // The tag is pasted into the JSON text unescaped, so it must not contain quotes or
        // backslashes.
        return Engine::SpriteAtlas::FromJson(nlohmann::json::parse(R"({ "tag": ")" + tag + R"(", "lateBinding": )" +
                                                                   (lateBinding ? "true" : "false") + R"(,
            "texture": { "name": "T", "size": [400, 200] },
            "sprites": [ { "name": "Wide", "rect": [100, 50, 200, 100] },
                         { "name": "Framed", "rect": [0, 0, 40, 40], "border": [10, 10, 10, 10] },
                         { "name": "Padded", "rect": [300, 0, 64, 64], "padding": [4, 4, 4, 4] } ] })"));
    }
};

}  // namespace UiTests
