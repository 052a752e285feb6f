#pragma once

// The shipped core run on a test host beside the main scene, whose in-game page the core opens and
// whose joystick it binds to the player, and helpers that steer him by a finger on that joystick
// and wait on the station. Shared by the tests that drive the authored station whole.

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "Engine/Input/InputDriver.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/FitCamera.h"
#include "Engine/Rendering/Screen.h"
#include "Scripts/Core/Boxes/BoxContainerActor.h"
#include "Scripts/Core/Boxes/BoxSystem.h"
#include "Scripts/Core/Boxes/ChoosePopup.h"
#include "Scripts/Core/Character/MainCharacterController.h"
#include "Scripts/Core/Character/Stick.h"
#include "Scripts/Core/Location/LocationActor.h"
#include "Scripts/Core/Markers/MarkerActor.h"
#include "Scripts/Core/NPC/ClientActor.h"
#include "Scripts/Core/NPC/ClientsQueueSystem.h"
#include "Scripts/Core/RegistrationTable/RegistrationTable.h"
#include "Scripts/Core/RegistrationTable/RegistrationTableContainer.h"
#include "Scripts/Core/Run/BaseCoreController.h"
#include "Scripts/Core/Run/WorldManager.h"
#include "Scripts/Data/PlayerDataManager.h"
#include "Scripts/Data/Storage.h"
#include "Scripts/Services/DataService.h"
#include "Scripts/Services/Services.h"
#include "Scripts/UI/Buttons/BaseUiButton.h"
#include "Scripts/UI/Buttons/GetOrNoButtonView.h"
#include "Scripts/UI/Page/CorePage/CorePage.h"
#include "Scripts/UI/Popup/ChooseItem/BaseChooseItemView.h"
#include "Scripts/UI/Popup/LevelUp/LevelUpPopup.h"
#include "Scripts/UI/UIFlow/Page.h"
#include "Scripts/UI/UIFlow/PageManager.h"
#include "Scripts/UI/UIFlow/Popup.h"
#include "Scripts/UI/UIFlow/PopupManager.h"
#include "UIFramework/Camera/CameraManager.h"
#include "UIFramework/Control/BaseButton.h"
#include "support/ShippedServicesHost.h"

namespace TestSupport {

// The parts of a running core a player reads and steers, on whatever host it runs: its own test
// host (StationDriver) or the host program's (Attach once the core runs).
class StationParts {
public:
    static constexpr const char* OwnedBay = "Bay 1";

    // How far apart two points stand on the ground, heights left out.
    static float GroundDistance(const glm::vec3& a, const glm::vec3& b) {
        glm::vec3 to = a - b;
        to.y = 0;
        return glm::length(to);
    }

    // The running core's parts, its in-game page shown: the player, the joystick, the queues, the
    // reception and the owned bay; the error names what is missing.
    bool Attach(std::string& error) {
        using namespace Geartide;
        if (!data) data = Tools::Services::FindService<DataService>();
        if (!data) return Fail(error, "no data service");
        core = WorldManager::CoreController();
        player = core ? core->Character() : nullptr;
        if (!player) return Fail(error, "no player character");
        page = PageManager::GetPage<CorePage>();
        stick = page ? page->Stick() : nullptr;
        if (!stick || !stick->Joystick()) return Fail(error, "no joystick on the in-game page");
        if (!FindStickRest()) return Fail(error, "the joystick's base is not on the screen");
        clients = core->GetSystem<ClientsQueueSystem>();
        boxes = core->GetSystem<BoxSystem>();
        if (!clients || !boxes) return Fail(error, "no clients queue or box system");
        Engine::Transform* desks = core->Location()->GetTransform()->Find("Reception");
        reception = desks ? desks->GetComponent<RegistrationTableContainer>() : nullptr;
        if (!reception) return Fail(error, "no reception");
        bay = boxes->GetBox(OwnedBay);
        if (!bay) return Fail(error, "no owned bay");
        return true;
    }

    // The stick deflection that walks the player along a world direction on the ground.
    glm::vec2 TouchFor(glm::vec3 direction) const {
        if (Engine::Camera* camera = player->Camera()) {
            const glm::vec3 forward = camera->GetTransform()->Rotation() * glm::vec3(0, 0, 1);
            const float angle = std::atan2(forward.x, forward.z);
            direction = glm::angleAxis(-angle, glm::vec3(0, 1, 0)) * direction;
        }
        return {direction.x, direction.z};
    }

    // One frame of joystick input toward the target; true once the player stands within reach of it.
    bool SteerToward(const glm::vec3& target) {
        const float distance = GroundDistance(target, player->Position());
        if (distance < 0.25f) return true;
        glm::vec3 to = target - player->Position();
        to.y = 0;
        const float deflection = std::min(1.0f, 0.15f + distance / 4);
        Deflect(TouchFor(to / distance * deflection));
        return false;
    }

    // The finger on the joystick for the next frame, that far from where it pressed (a deflection
    // of length 1 is the joystick's radius); pressed first when it is not down. It presses where
    // the base rests, so a press swallowed while a camera shot plays (the base then stays put)
    // steers the same once the shot has ended.
    void Deflect(const glm::vec2& deflection) {
        if (!fingerDown) {
            Engine::InputDriver::BeginTouch(Finger, stickRest);
            fingerDown = true;
        }
        Engine::InputDriver::MoveTouch(Finger, StickPoint(deflection));
    }

    // Where the finger presses the joystick / the screen point of that deflection from it.
    glm::vec2 StickRest() const { return stickRest; }
    glm::vec2 StickPoint(const glm::vec2& deflection) const {
        return stickRest + deflection * stick->Radius * screenPixelsPerUiPixel;
    }

    // The finger off the joystick.
    void ReleaseStick() {
        if (!fingerDown) return;
        Engine::InputDriver::EndTouch(Finger);
        fingerDown = false;
    }

    int32_t Bucks() const { return data->Player()->Bucks(); }
    // The wallet as its file on disk holds it.
    int32_t SavedBucks() const {
        auto saved = Geartide::Data::Storage::LoadData<Geartide::Data::PlayerData>(data->Player()->RelativeFilePath());
        return saved ? static_cast<int32_t>(saved->Bucks) : -1;
    }

    Geartide::ClientActor* FirstClient() const {
        const auto& active = clients->ActiveClients();
        return active.empty() ? nullptr : active.front();
    }
    // The desk the player registers clients at: the first with a pad and no administrator, else
    // the first.
    Geartide::RegistrationTable* PlayerDesk() const {
        for (const auto& desk : reception->Desks())
            if (desk && desk->Marker() && !desk->IsAdministrator()) return desk.Get();
        return reception->Desks().empty() ? nullptr : reception->Desks().front().Get();
    }
    // Its pad; the reception's place when it has none.
    glm::vec3 PadPosition() const {
        Geartide::RegistrationTable* desk = PlayerDesk();
        if (desk && desk->Marker()) return desk->Marker()->GetTransform()->Position();
        return reception->GetTransform()->Position();
    }
    // From anywhere in the front half of the station to the desk pad, round the desks' backs.
    std::vector<glm::vec3> RouteToDesk() const {
        const glm::vec3 pad = PadPosition();
        return {{player->Position().x, 0, 2.5f}, {pad.x, 0, 2.5f}, pad};
    }
    std::vector<glm::vec3> RouteToBay(const glm::vec3& target) const {
        const glm::vec3 mouth = bay->Transform()->Position() + glm::vec3(0, 0, 6);
        return {{player->Position().x, 0, 2.5f}, {mouth.x, 0, 2.5f}, mouth, target};
    }

    // The level-up popup while it is open and on top; null otherwise.
    static Geartide::LevelUpPopup* LevelUpShown() {
        using Geartide::PopupManager;
        auto* popup = PopupManager::GetPopup<Geartide::LevelUpPopup>();
        return popup && popup->GetSceneObject()->ActiveInHierarchy() && PopupManager::IsTop<Geartide::LevelUpPopup>() ? popup
                                                                                                                   : nullptr;
    }

    // Takes the rewards of an open level-up popup once its take button is out, as a player would
    // (the popup pauses the station until then); called every frame. The levels offered are kept.
    void TakeLevelUp() {
        Geartide::LevelUpPopup* popup = LevelUpShown();
        if (!popup) takenPopup = nullptr;
        if (!popup || popup == takenPopup) return;
        auto* buttons = popup->GetOrNoButton();
        if (!buttons || !buttons->NoButton()->GetSceneObject()->ActiveSelf()) return;
        takenPopup = popup;
        levelUpsOffered.push_back(popup->GetData().Level);
        buttons->NoButton()->OnClick();
    }

    static constexpr int Finger = 0;

    Geartide::DataService* data = nullptr;
    Geartide::BaseCoreController* core = nullptr;
    Geartide::MainCharacterController* player = nullptr;
    Geartide::CorePage* page = nullptr;
    Geartide::Stick* stick = nullptr;
    Geartide::ClientsQueueSystem* clients = nullptr;
    Geartide::BoxSystem* boxes = nullptr;
    Geartide::RegistrationTableContainer* reception = nullptr;
    Geartide::BoxContainerActor* bay = nullptr;
    // How many times a bay's upgrade asked for a look.
    int looksTaken = 0;
    // The levels of the level-up popups taken, in turn.
    std::vector<int32_t> levelUpsOffered;

private:
    // Where the joystick's base rests on the screen, and how many screen pixels one of the UI's
    // pixels (in which the joystick measures a drag) is; false without the page's UI camera.
    bool FindStickRest() {
        Engine::FitCamera* fit = Brannock::UI::CameraManager::GetFitCamera(*stick->GetSceneObject(), false);
        Engine::Camera* camera = fit ? fit->ScreenCamera() : nullptr;
        if (!camera) return false;
        const glm::vec3 rest = camera->WorldToScreenPoint(stick->Joystick()->Position());
        stickRest = {rest.x, rest.y};
        const glm::vec3 step = camera->ScreenToWorldPoint({1, 0, 0}) - camera->ScreenToWorldPoint({0, 0, 0});
        screenPixelsPerUiPixel = 1 / (step.x * fit->PixelsPerMetre());
        return stickRest.x >= 0 && stickRest.y >= 0 && stickRest.x < Engine::Screen::Width() && stickRest.y < Engine::Screen::Height();
    }

    const Geartide::LevelUpPopup* takenPopup = nullptr;
    glm::vec2 stickRest{0};
    float screenPixelsPerUiPixel = 1;
    bool fingerDown = false;

protected:
    static bool Fail(std::string& error, const char* what) {
        error = what;
        return false;
    }
};

// The shipped core run on its test host: started, waited for and walked by frames of that host.
class StationDriver : public StationParts {
public:
    explicit StationDriver(ShippedServicesHost& host) : host(host) {}

    // The services started, as for a player who has played the tutorials unless asked otherwise;
    // saved records may be set up through Data() before RunCore.
    bool StartServices(bool tutorialsPlayed = true) {
        host.StartServices(tutorialsPlayed);
        data = Geartide::Tools::Services::FindService<Geartide::DataService>();
        return data != nullptr;
    }
    Geartide::DataService* Data() const { return data; }

    // Runs the core, waits for the in-game page to show (the core then binds its joystick to the
    // player) and until the owned bay is open; the error names what did not come.
    bool RunCore(std::string& error) {
        using namespace Geartide;
        host.LoadMainScene();
        bool inited = false, pageShown = false;
        Engine::ScopedSubscription sub = WorldManager::RunnerInited.Subscribe([&](BaseCoreController*) { inited = true; });
        Engine::ScopedSubscription shown = Page::OpenCompleted.Subscribe([&](Page* page) {
            pageShown = pageShown || dynamic_cast<CorePage*>(page) != nullptr;
        });
        // A bay's upgrade asks for its look: the player takes the first card.
        lookChoice = Popup::OpenCompleted.Subscribe([this](Popup* popup) {
            auto* choice = dynamic_cast<ChoosePopup*>(popup);
            if (!choice || choice->Views().empty() || !choice->Views().front()) return;
            ++looksTaken;
            choice->Views().front()->GetButton()->OnClick();
        });
        WorldManager::Run();
        if (!host.RunUntil([&] { return inited; }, 600)) return Fail(error, "the core is not inited");
        core = WorldManager::CoreController();
        player = core->Character();
        if (!player) return Fail(error, "no player character");
        if (!host.RunUntil([&] { return pageShown; }, 600)) return Fail(error, "the in-game page does not show");
        if (!Attach(error)) return false;
        if (!host.RunUntil([&] { return bay->Level() >= 1 && !bay->IsInUpgrade(); }, 600)) return Fail(error, "the owned bay does not open");
        return true;
    }

    // Steers the player through the points in turn; false when he does not get there in time.
    bool WalkTo(const std::vector<glm::vec3>& points, int maxFrames = 1200) {
        for (const glm::vec3& target : points)
            if (!host.RunUntil([&] { return SteerToward(target); }, maxFrames)) return false;
        ReleaseStick();
        host.RunFrames(2);
        return true;
    }

    bool Wait(const std::function<bool()>& until, int maxFrames) { return host.RunUntil(until, maxFrames); }

    ShippedServicesHost& host;

private:
    Engine::ScopedSubscription lookChoice;
};

}  // namespace TestSupport
