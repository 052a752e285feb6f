#include "Scripts/Core/Run/WorldManager.h"

#include <exception>
#include <memory>
#include <string>
#include <optional>
#include <vector>

#include "Engine/Core/Application.h"
#include "Engine/Core/HostLocal.h"
#include "Engine/UI/RectTransform.h"
#include "Scripts/Core/Run/BaseCoreController.h"
#include "Scripts/UI/UIFlow/WindowsHolders.h"
#include "UIFramework/Recycler/Blocker.h"

namespace Geartide {

namespace {

constexpr int BlockerLayer = 11;

struct State {
    // Every core built in this host; each but the current one disposed. Kept, as the frames of
    // their runs and the actors that outlive them may still refer to them.
    std::vector<std::unique_ptr<BaseCoreController>> cores;
    BaseCoreController* current = nullptr;
};

State& Current() {
    static Engine::HostLocal<State> state;
    return state.Get();
}

Engine::Task<void> RunAsync() {
    // Without the window holders' scene there is no screen to block.
    std::optional<Brannock::UI::Blocker::Scope> blocker;
    WindowsHolders::BlockInput(blocker, BlockerLayer);

    State& state = Current();
    // The core it replaces stops before the new world ticks, so two worlds never run at once.
    if (state.current) state.current->Unload();
    auto* controller = state.cores.emplace_back(std::make_unique<BaseCoreController>()).get();
    state.current = controller;
    WorldManager::RunnerCreated.Raise(controller);
    // A failure leaves through here: the scope closes as the frame unwinds, and the host hears
    // that the start-up cannot go on.
    std::exception_ptr failure;
    try {
        co_await controller->Preload();
    } catch (...) {
        failure = std::current_exception();
    }
    // A core replaced while it loaded ends as cancelled: that is no failed start-up.
    if (failure && controller != state.current) std::rethrow_exception(failure);
    if (failure) {
        try {
            std::rethrow_exception(failure);
        } catch (const std::exception& e) {
            Engine::Application::ReportStartupFailure(std::string("The core's preload failed: ") + e.what());
        } catch (...) {
            Engine::Application::ReportStartupFailure("The core's preload failed.");
        }
        std::rethrow_exception(failure);
    }
    WorldManager::RunnerInited.Raise(controller);
    controller->Run();
    if (blocker) blocker->Dispose();
}

}  // namespace

BaseCoreController* WorldManager::CoreController() { return Current().current; }

void WorldManager::Run() { RunAsync().Forget(); }

}  // namespace Geartide
