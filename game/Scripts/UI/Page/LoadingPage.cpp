/*
 * Boots the game from its first page: creation zeroes the loading bar, and the completed show runs
 * a coroutine that starts the services, seeds a first launch's data, fades the screen and starts
 * the world. Progress flows from the services through a Progresses object and a reporter callback
 * into the loading view. The steps run in order, since the seeding looks up services only after
 * Init has been awaited, and the world starts only after the fade. A required object that is null
 * throws, and the failure goes both to the application and to whoever awaits the show.
 */
#include "Scripts/UI/Page/LoadingPage.h"

#include <exception>
#include <stdexcept>

#include "AssetManager/Assets.h"
#include "AssetManager/Progress.h"
#include "AssetManager/Progresses.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Debug.h"
#include "Engine/Rendering/Screen.h"
#include "Engine/Scene/ReferenceMap.h"
#include "Engine/Scene/TemplateReader.h"
#include "Scripts/Configs/ConfigsService.h"
#include "Scripts/Configs/ConstantsConfig.h"
#include "Scripts/Configs/Markers/MarkerConfigs.h"
#include "Scripts/Core/Run/WorldManager.h"
#include "Scripts/Data/CoreDataManager.h"
#include "Scripts/Data/PlayerDataManager.h"
#include "Scripts/Pool/GamePools.h"
#include "Scripts/Services/DataService.h"
#include "Scripts/Services/Services.h"
#include "Scripts/Services/ServicesConfig.h"
#include "Scripts/UI/Elements/Fade.h"
#include "Scripts/UI/Elements/LoadingView.h"
#include "Scripts/UI/UIFlow/WindowsHolders.h"
#include "UIFramework/Recycler/Blocker.h"

namespace Geartide {

namespace {

// Turns a null pointer into an exception that names the part: "The data service" gives
// "[LoadingPage] The data service is missing." The reference returned owns nothing.
template <class T>
T& Require(T* found, const char* what) {
    if (!found) throw std::runtime_error(std::string("[LoadingPage] ") + what + " is missing.");
    return *found;
}

}  // namespace

LoadingPage::~LoadingPage() = default;

Engine::Task<void> LoadingPage::OnCreate() {
    ReportProgress(0);
    return {};
}

void LoadingPage::ReportProgress(float value) {
    if (auto* view = _loadingView.Get()) view->SetProgress(value);
}

Engine::Task<void> LoadingPage::OnShowComplete() {
    co_await Page::OnShowComplete();
    // Kept beyond the handler, so that the same exception can first be described to the
    // application and then be rethrown unchanged.
    std::exception_ptr failure;
    try {
        co_await Boot();
    } catch (...) {
        failure = std::current_exception();
    }
    if (!failure) co_return;
    // The world is not started: the run cannot go on, and its host is told so.
    try {
        // An exception_ptr cannot be read directly; throwing it again here lets the handlers below
        // pick out its message.
        std::rethrow_exception(failure);
    } catch (const std::exception& e) {
        Engine::Application::ReportStartupFailure(std::string("The loading page's boot failed: ") + e.what());
    } catch (...) {
        Engine::Application::ReportStartupFailure("The loading page's boot failed.");
    }
    std::rethrow_exception(failure);
}

Engine::Task<void> LoadingPage::Boot() {
    WindowsHolders& holders = Require(WindowsHolders::Instance(), "The window holders' scene");
    Brannock::UI::Blocker::Scope blocker(BlockerLayer, Require(holders.UIScalerTransform(), "The UI scaler"));

    // After an earlier initialization only the reinitializable services count, so the bar is sized
    // for those. The choice has to be made before Init runs.
    const int capacity = Tools::Services::Initialized() ? Tools::ServicesConfig::ReinitializableCount()
                                                        : Tools::ServicesConfig::Count();
    // Progress may arrive when the page is already gone; the reference then resolves to null and
    // the value is dropped.
    Engine::Ref<LoadingPage> self(this);
    Brannock::Progress<float> reporter([self](float value) {
        if (auto* page = self.Get()) page->ReportProgress(value);
    });
    // Takes the reporter by pointer, so the reporter is declared first and is destroyed after it.
    Brannock::Progresses progresses(ProgressesId, &reporter, capacity);

    GamePools::StartPrePool();
    Engine::Screen::SetSleepTimeout(Engine::SleepTimeout::NeverSleep);
    co_await Tools::Services::Init(progresses);
    // Not awaited: the boot goes on while the content downloads.
    Brannock::AssetManagement::Assets::DownloadManager().BackgroundContentDownloader().Download().Forget();
    SetupInitialValues();
    co_await Fade::Show(FadeLayer, FadeDuration, 1);
    WorldManager::Run();
    // Input stays blocked through the fade and the start of the world, not just through the
    // loading.
    blocker.Dispose();
}

void LoadingPage::SetupInitialValues() {
    auto& data = Require(Tools::Services::FindService<DataService>(), "The data service");
    Data::CoreDataManager& core = Require(data.Core(), "The station's data manager");
    // One saved box is enough to count as a later launch; neither levels nor balances are touched
    // then.
    if (core.HasAnyBoxes()) return;
    auto& configs = Require(Tools::Services::FindService<ConfigsService>(), "The configs service");
    if (auto markers = configs.Get<Core::Configs::Markers::MarkerConfigs>()) {
        for (const auto& box : markers->PurchasedInitiallyBoxes()) {
            auto& record = core.GetData<Data::BoxData>(box.ID());
            // Levels are only raised: a record at 0 with a configured level of 2 is set up at 2,
            // while a record already at 2 or above is left alone.
            if (record.Level < box.Level()) core.SetupBoxLevel(box.ID(), box.Level());
        }
    }
    auto constants = configs.Get<Configs::ConstantsConfig>();
    if (!constants) throw std::runtime_error("[LoadingPage] The constants config is not loaded.");
    Data::PlayerDataManager& player = Require(data.Player(), "The wallet");
    // The balances are set, not added to, and only past the early return above, so a returning
    // player's wallet is not overwritten.
    player.Set(constants->StartingGems(), Currency::Gems, CurrencyBarUpdateType::ApplyInstantly, Analytics::GamePlacement::Setup, true);
    player.Set(constants->StartingBucks(), Currency::Bucks, CurrencyBarUpdateType::ApplyInstantly, Analytics::GamePlacement::Setup, true);
    player.Set(constants->StartingExperienceTokens(), Currency::ExperienceTokens, CurrencyBarUpdateType::ApplyInstantly,
               Analytics::GamePlacement::Setup, true);
}

void LoadingPage::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    Page::ReadFields(fields, reader);
    reader.ReadRef(fields, "_loadingView", _loadingView);
}

void LoadingPage::RemapReferences(const Engine::ReferenceMap& map) {
    Page::RemapReferences(map);
    map.Remap(_loadingView);
}

}  // namespace Geartide
