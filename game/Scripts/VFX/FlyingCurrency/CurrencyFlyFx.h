#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "Scripts/VFX/FlyingCurrency/CurrencyFx.h"

namespace Geartide::Vfx {

// The live flying-currency bursts by the UI layer they are drawn on, following the window stack:
// bursts shown over a message box (7) move down when the last message box closes, to the popup
// layer (11) while a popup is open, else to the page layer (9); bursts over a popup move to 9 when
// the last popup closes; while a tutorial runs every burst is lifted to its layer (15). 13 is
// accepted and never moved. Each burst is in exactly one place: its layer's list, or the tutorial's.
class CurrencyFlyFx {
public:
    CurrencyFlyFx() = delete;

    static constexpr int MessageLayer = 7;
    static constexpr int PageLayer = 9;
    static constexpr int PopupLayer = 11;
    static constexpr int OverlayLayer = 13;
    static constexpr int TutorialLayer = 15;
    static constexpr std::array<int, 5> Layers{MessageLayer, PageLayer, PopupLayer, OverlayLayer, TutorialLayer};

    struct TutorialFxInfo {
        std::shared_ptr<CurrencyFx> Fx;
        int Layer = 0;  // where it was before the tutorial
    };

    // Starts a burst of the currency's effect `type` between two points of the layer. Both points
    // lose 0.1 on z and then take the smaller z. layer is one of Layers, particlesCount at least 1.
    // bounceDuration and isRandomPosition are taken for the callers' sake; the splash is fixed.
    static std::shared_ptr<CurrencyFx> GetAndPlay(const std::string& type, glm::vec3 startPosition,
                                                  glm::vec3 targetPosition, int layer, int particlesCount,
                                                  float bounceDuration, float flyDuration, bool isIncome,
                                                  bool isRandomPosition, bool useUniversal);
    static std::shared_ptr<CurrencyFx> PlayCoins(const glm::vec3& startPosition, const glm::vec3& targetPosition,
                                                 int layer, int particlesCount, float bounceDuration,
                                                 float flyDuration);
    // Forgets the burst and clears it at once.
    static void StopFx(const std::shared_ptr<CurrencyFx>& fx);
    // Clears and forgets the layer's bursts and the tutorial-held ones that came from it.
    static void ClearLayer(int layer);

    // The live bursts of a layer; empty for any other number.
    static const std::vector<std::shared_ptr<CurrencyFx>>& UsedFxs(int layer);
    static const std::vector<TutorialFxInfo>& TutorialFxInfos();

    // The tutorial service's Started and Complete, with whether a tutorial runs at that moment: the
    // service's subscription calls them once the service is in the game.
    static void OnTutorialStarted(bool tutorialRunning);
    static void OnTutorialCompleted(bool tutorialRunning);
};

}  // namespace Geartide::Vfx
