#pragma once

// The shipped core run on a test host, with the player bound to a stick of the driver's own and
// helpers that steer him by stick input and wait on the station. Shared by the tests that drive
// the authored station whole.

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "Engine/Rendering/Camera.h"
#include "Scripts/Core/Boxes/BoxContainerActor.h"
#include "Scripts/Core/Boxes/BoxSystem.h"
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
#include "game/Scripts/ShippedServicesHost.h"

namespace TestSupport {

class StationDriver {
public:
    static constexpr const char* OwnedBay = "Bay 1";

    explicit StationDriver(ShippedServicesHost& host) : host(host) {}

    // How far apart two points stand on the ground, heights left out.
    static float GroundDistance(const glm::vec3& a, const glm::vec3& b) {
        glm::vec3 to = a - b;
        to.y = 0;
        return glm::length(to);
    }

    // The services started; saved records may be set up through Data() before RunCore.
    bool StartServices() {
        host.StartServices();
        data = Geartide::Tools::Services::FindService<Geartide::DataService>();
        return data != nullptr;
    }
    Geartide::DataService* Data() const { return data; }

    // Runs the core and waits until the owned bay is open; the error names what did not come.
    bool RunCore(std::string& error) {
        using namespace Geartide;
        bool inited = false;
        Engine::ScopedSubscription sub = WorldManager::RunnerInited.Subscribe([&](BaseCoreController*) { inited = true; });
        WorldManager::Run();
        if (!host.RunUntil([&] { return inited; }, 600)) return Fail(error, "the core is not inited");
        core = WorldManager::CoreController();
        player = core->Character();
        if (!player) return Fail(error, "no player character");
        // What the in-game page's joystick is to the character.
        stick = Engine::SceneObject::Create("Stick")->AddComponent<Stick>();
        player->Init(stick);
        clients = core->GetSystem<ClientsQueueSystem>();
        boxes = core->GetSystem<BoxSystem>();
        if (!clients || !boxes) return Fail(error, "no clients queue or box system");
        Engine::Transform* desks = core->Location()->GetTransform()->Find("Reception");
        reception = desks ? desks->GetComponent<RegistrationTableContainer>() : nullptr;
        if (!reception) return Fail(error, "no reception");
        bay = boxes->GetBox(OwnedBay);
        if (!bay) return Fail(error, "no owned bay");
        if (!host.RunUntil([&] { return bay->Level() >= 1 && !bay->IsInUpgrade(); }, 600)) return Fail(error, "the owned bay does not open");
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

    // One frame of stick input toward the target; true once the player stands within reach of it.
    bool SteerToward(const glm::vec3& target) {
        const float distance = GroundDistance(target, player->Position());
        if (distance < 0.25f) return true;
        glm::vec3 to = target - player->Position();
        to.y = 0;
        const float deflection = std::min(1.0f, 0.15f + distance / 4);
        stick->InputHandled.Raise(Geartide::InputData(Geartide::InputState::Hold, TouchFor(to / distance * deflection)));
        return false;
    }

    void ReleaseStick() {
        stick->InputHandled.Raise(Geartide::InputData(Geartide::InputState::UnPress, {0, 0}));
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
    Geartide::RegistrationTable* PlayerDesk() const {
        return reception->Desks().empty() ? nullptr : reception->Desks().front().Get();
    }
    glm::vec3 PadPosition() const { return PlayerDesk()->Marker()->GetTransform()->Position(); }
    // From anywhere in the front half of the station to the desk pad, round the desks' backs.
    std::vector<glm::vec3> RouteToDesk() const {
        const glm::vec3 pad = PadPosition();
        return {{player->Position().x, 0, 2.5f}, {pad.x, 0, 2.5f}, pad};
    }
    std::vector<glm::vec3> RouteToBay(const glm::vec3& target) const {
        const glm::vec3 mouth = bay->Transform()->Position() + glm::vec3(0, 0, 6);
        return {{player->Position().x, 0, 2.5f}, {mouth.x, 0, 2.5f}, mouth, target};
    }

    ShippedServicesHost& host;
    Geartide::DataService* data = nullptr;
    Geartide::BaseCoreController* core = nullptr;
    Geartide::MainCharacterController* player = nullptr;
    Geartide::Stick* stick = nullptr;
    Geartide::ClientsQueueSystem* clients = nullptr;
    Geartide::BoxSystem* boxes = nullptr;
    Geartide::RegistrationTableContainer* reception = nullptr;
    Geartide::BoxContainerActor* bay = nullptr;

private:
    static bool Fail(std::string& error, const char* what) {
        error = what;
        return false;
    }
};

}  // namespace TestSupport
