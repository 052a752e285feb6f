#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include "Engine/Core/Debug.h"
#include "Engine/Rendering/Mesh.h"
#include "Engine/Rendering/SpriteAtlas.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Testing/TestHost.h"
#include "Engine/UI/RectTransform.h"
#include "UIFramework/Element/Image.h"

namespace {

namespace UI = Brannock::UI;

// An image of a sprite, rebuilt by each colour write (two colours taken in turn, so every write is
// a change): the layout, the copy into the mesh, the texture into the property block. The argument
// is the image type: 0 a simple quad, 1 nine slices.
void BM_ImageRebuildOnColourWrite(benchmark::State& state) {
    Engine::Debug::SetMinimumLevel(Engine::LogType::Warning);
    Engine::TestHost host;
    host.BootEmpty();
    auto atlas = Engine::SpriteAtlas::FromJson(nlohmann::json::parse(R"({ "tag": "Bench",
        "texture": { "name": "Bench", "size": [256, 256] },
        "sprites": [ { "name": "Icon", "rect": [0, 0, 128, 64], "padding": [2, 2, 2, 2],
                       "border": [12, 12, 12, 12] } ] })"));
    auto* o = Engine::SceneObject::Create("Icon");
    o->AddComponent<Engine::RectTransform>()->SetSizeDelta({120, 60});
    auto* image = o->AddComponent<UI::Image>();
    image->SetSprite(atlas->GetSprite("Icon"));
    image->SetPreserveAspect(true);
    image->SetImageType(static_cast<UI::Image::Type>(state.range(0)));
    const Engine::Color32 colors[2] = {{255, 255, 255, 255}, {200, 100, 50, 255}};
    int i = 0;
    for (auto _ : state) {
        image->SetColor(colors[i ^= 1]);
        benchmark::DoNotOptimize(image->Mesh()->Vertices().data());
    }
}
BENCHMARK(BM_ImageRebuildOnColourWrite)->Arg(0)->Arg(1);

}  // namespace
