// Feeds arbitrary bytes to the scene and template reader: the depth-limited parse, the validation of
// scenes and templates, and a template's instantiation with the engine's components reading their
// fields. Refusals are exceptions or logged errors; nothing may crash or overflow.

#include <cstdint>
#include <exception>
#include <string_view>

#include "Engine/Core/JsonText.h"
#include "Engine/Core/Object.h"
#include "Engine/Scene/SceneBuilder.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Template.h"
#include "FuzzHost.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Engine::TestHost& host = FuzzHost();
    const auto parsed = FuzzJson(data, size);
    if (!parsed) return 0;
    const nlohmann::json& doc = *parsed;
    try {
        Engine::SceneBuilder::ValidateScene(doc, "Scene 'fuzz'");
    } catch (const std::exception&) {
    }
    try {
        Engine::Template t(doc, "fuzz");
        if (Engine::SceneObject* made = t.Instantiate()) Engine::Object::Destroy(made);
        host.RunFrames(1);
    } catch (const std::exception&) {
    }
    return 0;
}
