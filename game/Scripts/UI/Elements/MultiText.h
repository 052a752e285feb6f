#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Engine/Async/Task.h"
#include "Engine/Core/Ref.h"
#include "Engine/Math/Color.h"
#include "Engine/Scene/Behaviour.h"
#include "Engine/Text/TextLabel.h"
#include "Engine/Tweening/Sequence.h"

namespace Engine {
class TextSubMesh;
}

namespace Geartide {

// Several text labels shown as one text: the foreground labels with the colour markup, the
// background ones (outlines, shadows, glows behind) with it removed, so they keep their own colour
// and draw their main mesh only. Value, size, alpha and auto-size reach every label; colour and
// gradient only the foreground. Fields: _foregroundTexts (at least one), _backgroundTexts (labels).
class MultiText : public Engine::Behaviour {
    ENGINE_COMPONENT(MultiText)

public:
    MultiText() = default;
    MultiText(const MultiText& other);
    ~MultiText() override;

    // The first foreground label's text.
    std::string Value() const;
    // Also becomes the manual value, after which OnUpdateString is ignored.
    void SetValue(const std::string& value);
    void UpdateTexts(const std::string& value);
    // For a text source bound in the template: followed only while no value was set.
    void OnUpdateString(const std::string& value);
    // Every "<color=...>" (to its first '>') and "</color>" removed.
    static std::string StripColorTags(const std::string& value);

    void SetColor(const Engine::Color& color);
    void SetGradient(const Engine::VertexGradient& gradient);
    float FontSize() const;
    void SetFontSize(float size);
    void SetAutoScale(bool autoScale);
    void SetAlpha(float alpha);
    // Every label's alpha together.
    Engine::Sequence FadeTo(float alpha, float duration);

    float Height() const;
    bool IsRebuilding() const;
    // At once when not rebuilding, else frame by frame until the first foreground label is rebuilt.
    Engine::Task<void> WaitForRebuild();

    Engine::TextLabel* AnyText() const;
    const std::vector<Engine::Ref<Engine::TextLabel>>& ForegroundTexts() const { return _foregroundTexts; }
    const std::vector<Engine::Ref<Engine::TextLabel>>& BackTexts() const { return _backgroundTexts; }
    // Foreground labels first, then the background ones.
    void ForAllTexts(const std::function<void(Engine::TextLabel&)>& action) const;
    // The text sub-meshes under the widget, found again when the cache is empty or stale.
    const std::vector<Engine::Ref<Engine::TextSubMesh>>& SubMeshes();

    void OnEnable() override;
    void OnDisable() override;

    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) override;
    void RemapReferences(const Engine::ReferenceMap& map) override;

private:
    void DisableBackgroundSubMeshes();

    std::vector<Engine::Ref<Engine::TextLabel>> _foregroundTexts;
    std::vector<Engine::Ref<Engine::TextLabel>> _backgroundTexts;
    std::string _manualValue;
    std::vector<Engine::Ref<Engine::TextSubMesh>> _subMeshes;
};

}  // namespace Geartide
