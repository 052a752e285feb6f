#include <string>

#include <benchmark/benchmark.h>

#include "Engine/Core/Debug.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Testing/TestHost.h"
#include "Engine/UI/RectTransform.h"
#include "UIFramework/Text/Text.h"
#include "UIFramework/Text/TextData.h"

namespace {

namespace UI = Brannock::UI;

// A label of about 200 source characters with sizes, colours, a preset with an outline, bold and
// italic runs and an inline image, wrapped in an 8 x 3 unit rect: a text element with the shipped
// style data and the built-in font.
struct Label {
    Engine::TestHost host;
    UI::Text* text = nullptr;

    Label() {
        Engine::Debug::SetMinimumLevel(Engine::LogType::Warning);
        host.BootEmpty();
        auto* o = Engine::SceneObject::Create("Label");
        o->AddComponent<Engine::RectTransform>()->SetSizeDelta({8, 3});
        text = o->AddComponent<UI::Text>();
        text->SetRichText(true);
        text->SetLineBreaking(true);
        text->SetValue(
            "<p=Title>Daily reward</p><br>Collect <c=Gold><b>250</b></c> <q=Income> coins and "
            "<size=1.2>three</size> <i>spare parts</i> today. <c=5AF>Come back</c> tomorrow for a "
            "<c=green>bigger</c> prize. Enjoy it!");
        text->SetFont(UI::TextData::DefaultFont());
    }
};

// Re-layout of the last parse, the mesh, the image and the outline, as a rect or anchor change
// runs it.
void BM_TextLayoutAndMesh(benchmark::State& state) {
    Label label;
    for (auto _ : state) {
        label.text->RebuildMeshOnly();
        benchmark::DoNotOptimize(label.text->Colors().data());
    }
    state.counters["chars"] = static_cast<double>(label.text->Value().size());
}
BENCHMARK(BM_TextLayoutAndMesh);

// Parse, glyph fetch, layout, mesh, image and outline, as a change of the value runs them.
void BM_TextParseLayoutAndMesh(benchmark::State& state) {
    Label label;
    for (auto _ : state) {
        label.text->Rebuild();
        benchmark::DoNotOptimize(label.text->Colors().data());
    }
}
BENCHMARK(BM_TextParseLayoutAndMesh);

}  // namespace
