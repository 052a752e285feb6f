#pragma once

#include <memory>

#include "Scripts/UI/TopBar/BaseTopBar.h"

namespace Brannock::UI {
class Image;
}

namespace Geartide {

class ConfigsService;

namespace Configs {
class LevelsConfig;
}

// The top bar's level entry: the experience over the next level's threshold, the level number and
// a fill towards the next level, which stops at 94 % until the threshold is reached. A count that
// crosses a level fills to the end, empties, shows the new level with a pulse and fills on.
// At the last configured level there is no next threshold: the text is the experience alone.
// Fields: _labelLevel (MultiText), _imageProgressFill (Image), and those of an entry.
class LevelBar final : public BaseTopBar {
    ENGINE_COMPONENT(LevelBar)

public:
    static constexpr float FillCap = 0.94f;

    LevelBar() = default;
    LevelBar(const LevelBar& other)
        : BaseTopBar(other), _labelLevel(other._labelLevel), _imageProgressFill(other._imageProgressFill) {}

    // The fill of a progress 0..1: at most FillCap below 1, full at 1.
    static float Fill(float progress);

    // The experience, or the level, differs from what is shown.
    bool NeedUpdate() override;
    int32_t CurrencyValue() override;
    std::string FxName() const override { return "FlightExperience"; }
    bool UseUniversalTrail() const override { return true; }
    Brannock::SoundsNames Sound() const override { return Brannock::UI_Stars_Add; }

    // The experience over the threshold of the level after the one shown.
    std::string UpdateText(float value) override;
    void ApplyInstantlyForce() override;
    Engine::Task<void> Animation(int32_t value, float duration, float delay) override;
    // Redraws the level at once, as after a level-up.
    void ApplyLevel();

    // The level shown; -1 before the first apply.
    int32_t CurrentLevel() const { return _currentLevel; }
    MultiText* LabelLevel() const { return _labelLevel.Get(); }
    Brannock::UI::Image* ImageProgressFill() const { return _imageProgressFill.Get(); }

    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) override;
    void RemapReferences(const Engine::ReferenceMap& map) override;

private:
    int32_t PlayerLevel();
    float CurrentFill();
    void SetFill(float fill);
    void SetLabel(int32_t level);
    // The levels config, taken from the configs service on first use; null without one.
    const Configs::LevelsConfig* Levels();

    Engine::Ref<MultiText> _labelLevel;
    Engine::Ref<Brannock::UI::Image> _imageProgressFill;
    ConfigsService* _configsService = nullptr;
    std::shared_ptr<Configs::LevelsConfig> _levelsConfig;
    int32_t _currentLevel = -1;
};

}  // namespace Geartide
