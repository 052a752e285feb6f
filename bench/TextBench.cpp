#include <string>

#include <benchmark/benchmark.h>

#include "Engine/Core/Debug.h"
#include "Engine/Testing/TestHost.h"
#include "Engine/Text/Font.h"
#include "Engine/Text/Unicode.h"
#include "UIFramework/Text/TextContent.h"
#include "UIFramework/Text/TextData.h"
#include "UIFramework/Text/TextGeometry.h"
#include "UIFramework/Text/TextLayout.h"
#include "UIFramework/Text/TextParser.h"
#include "UIFramework/Text/TextSettings.h"

namespace {

namespace UI = Brannock::UI;

// A label of about 200 source characters with sizes, colours, a preset, bold and italic runs and an
// inline image, wrapped in an 8 x 3 unit rect, with the shipped style data and the built-in font.
struct Label {
    Engine::TestHost host;
    std::shared_ptr<Engine::Font> font;
    UI::TextSettings settings;
    std::u16string value;
    UI::TextContent content;
    UI::TextLayout layout;
    UI::TextGeometry geometry;

    Label() {
        Engine::Debug::SetMinimumLevel(Engine::LogType::Warning);
        host.BootEmpty();
        font = UI::TextData::DefaultFont();
        settings.font = font.get();
        settings.richText = true;
        settings.lineBreaking = true;
        settings.rectSize = {8, 3};
        const std::string source =
            "<p=Title>Daily reward</p><br>Collect <c=Gold><b>250</b></c> <q=Income> coins and "
            "<size=1.2>three</size> <i>spare parts</i> today. <c=5AF>Come back</c> tomorrow for a "
            "<c=green>bigger</c> prize. Enjoy it!";
        value = Engine::Unicode::Utf8ToUtf16(source);
        UI::TextParser::ProcessText(content, value, true, settings, UI::TextData::Instance());
    }
    void Layout() {
        UI::TextParser::ProcessText(content, value, false, settings, UI::TextData::Instance());
        layout.RebuildTextInfo(content, settings);
        geometry.Build(content, layout, settings);
    }
};

// Re-layout of the last parse and its glyph quads, as a rect or anchor change runs it.
void BM_TextLayoutAndQuads(benchmark::State& state) {
    Label label;
    for (auto _ : state) {
        label.Layout();
        benchmark::DoNotOptimize(label.geometry.vertices.data());
    }
    state.counters["chars"] = static_cast<double>(label.value.size());
}
BENCHMARK(BM_TextLayoutAndQuads);

// Parse, glyph fetch, layout and quads, as a change of the value runs them.
void BM_TextParseLayoutAndQuads(benchmark::State& state) {
    Label label;
    for (auto _ : state) {
        UI::TextParser::ProcessText(label.content, label.value, true, label.settings, UI::TextData::Instance());
        label.layout.RebuildTextInfo(label.content, label.settings);
        label.geometry.Build(label.content, label.layout, label.settings);
        benchmark::DoNotOptimize(label.geometry.vertices.data());
    }
}
BENCHMARK(BM_TextParseLayoutAndQuads);

}  // namespace
