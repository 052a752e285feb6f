#pragma once

#include <memory>

#include <gtest/gtest.h>

#include "Native/Vibrator.h"
#include "Scripts/Services/DataService.h"
#include "Scripts/Services/Services.h"
#include "Scripts/UI/Buttons/ButtonTypes.h"
#include "VibrationFeedback/AndroidVibrationProvider.h"
#include "VibrationFeedback/Vibrator.h"
#include "packages/uiframework/UiFixture.h"
#include "support/TypeRegistration.h"

namespace ButtonsTests {

// The UI fixture's screen, input and UI camera on layer 5 (100 pixels a unit, the screen centre at
// the origin), the game's button types, a started data service (vibration on) and the recording
// vibrator.
class ButtonsTest : public UiTests::UiFixture {
protected:
    ButtonsTest() {
        TestSupport::RegisterTypes(&Geartide::UI::Buttons::RegisterButtonTypes);
        MakeCamera("UICamera", UiTests::UiLayer, 0);
        Brannock::Vibrator::SetVibrationProvider(std::make_unique<Brannock::AndroidVibrationProvider>());
        Geartide::Tools::Services::RegisterService(data);
        Brannock::Progresses progresses;
        data.OnRegistered(progresses).Result();
    }

    void TapAt(const glm::vec3& world) { Tap(UiTests::ScreenOf(glm::vec2(world))); }
    void Seconds(float s) { host.RunFrames(static_cast<int>(s * 60) + 1, 1.0f / 60); }

    Geartide::DataService data;
};

}  // namespace ButtonsTests
