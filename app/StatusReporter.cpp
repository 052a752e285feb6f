/*
 * Counts what happens in a running game and prints it, one line as each new minute of game time is
 * reached and a summary on request. Event subscriptions feed the running counts, while an
 * end-of-frame runner looks for the wallet, subscribes to it once found, and prints when a new
 * minute has come. Status lines and the summary both start from Current(), which reads balances,
 * level and staff afresh and copies the kept counts. SoFar() packs those counts so that the
 * reporter of a later opening can be constructed from them and carry on.
 */
#include "StatusReporter.h"

#include <cmath>
#include <cstdio>

#include "Engine/Core/Debug.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Time/Time.h"
#include "Scripts/Core/Cars/CarActor.h"
#include "Scripts/Core/Location/LocationActor.h"
#include "Scripts/Core/NPC/ClientActor.h"
#include "Scripts/Core/RegistrationTable/RegistrationTable.h"
#include "Scripts/Core/RegistrationTable/RegistrationTableContainer.h"
#include "Scripts/Core/Run/BaseCoreController.h"
#include "Scripts/Core/Run/WorldManager.h"
#include "Scripts/Core/Staff/AssistantsSystem.h"
#include "Scripts/Core/Staff/MechanicActor.h"
#include "Scripts/Core/Staff/StorekeeperActor.h"
#include "Scripts/Data/PlayerDataManager.h"
#include "Scripts/Services/DataService.h"
#include "Scripts/Services/Services.h"
#include "Scripts/UI/UIFlow/Popup.h"

namespace Geartide::App {
namespace {

// Lines fall on whole minutes, which the sum of frame lengths reaches only within rounding.
constexpr double MinuteTolerance = 1e-6;

// The result is the slot shared by WalletCurrencies, the balances and the received and spent sums,
// so Gems gives 1. A currency outside the list gives nothing, and the callers then leave their
// sums alone.
std::optional<std::size_t> IndexOf(Currency currency) {
    for (std::size_t i = 0; i < WalletCurrencies.size(); ++i)
        if (WalletCurrencies[i] == currency) return i;
    return std::nullopt;
}

// Null until the data service is registered and has a player, so callers must test the result each
// time.
Data::PlayerDataManager* FindWallet() {
    auto* data = Tools::Services::Get<DataService>();
    return data ? data->Player() : nullptr;
}

// The staff of the running station; nothing while no core has finished its preload.
std::optional<RunStatus::Staff> StaffOf(const BaseCoreController* core) {
    if (!core || !core->World()) return std::nullopt;
    auto* assistants = core->GetSystem<AssistantsSystem>();
    LocationActor* location = core->Location();
    // The last system the preload adds with the location: before it the station is still loading.
    if (!assistants || !location) return std::nullopt;
    RunStatus::Staff staff;
    for (AssistantActor* assistant : assistants->Assistants()) {
        // An assistant that is neither a mechanic nor a storekeeper is left out, so Total() can be
        // smaller than the assistants list.
        if (dynamic_cast<MechanicActor*>(assistant)) ++staff.mechanics;
        else if (dynamic_cast<StorekeeperActor*>(assistant)) ++staff.storekeepers;
    }
    // Administrators are counted from the desks of the location, one for each desk that reports
    // having one, and not from the assistants list.
    for (auto* reception : location->GetComponentsInChildren<RegistrationTableContainer>(true))
        for (const auto& desk : reception->Desks())
            if (desk && desk->IsAdministrator()) ++staff.administrators;
    return staff;
}

// Only a count of exactly 1 takes the singular: "0 cars", "1 car", "2 cars".
std::string Plural(int count, const char* one, const char* many) {
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

}  // namespace

std::string FormatGameTime(double seconds) {
    // The tolerance is added before flooring, so a sum that stops at 59.9999995 still reads
    // 0:01:00 and not 0:00:59.
    const auto whole = static_cast<long long>(std::floor(seconds + MinuteTolerance));
    char text[32];
    // Hours are neither padded nor wrapped at a day: 3725 s gives 1:02:05 and 90000 s gives
    // 25:00:00.
    std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", whole / 3600, whole / 60 % 60, whole % 60);
    return text;
}

// The line grows with what is known: without a wallet it ends at "starting", and with a wallet but
// no staff it ends after the level with a note, leaving out the client and car counts.
std::string FormatStatusLine(const RunStatus& status) {
    std::string line = "[";
    line += FormatGameTime(status.gameSeconds);
    line += "]";
    if (!status.wallet) return line + " starting";
    for (std::size_t i = 0; i < WalletCurrencies.size(); ++i)
        line.append(" ").append(ToString(WalletCurrencies[i])).append(" ").append(std::to_string(status.wallet->balances[i]));
    line += " | level " + std::to_string(status.wallet->level);
    if (!status.staff) return line + " | the station is not running yet";
    line += " | clients served " + std::to_string(status.clientsServed);
    line += " | cars repaired " + std::to_string(status.carsRepaired);
    line += " | staff " + std::to_string(status.staff->Total());
    return line;
}

// Each count starts from the earlier openings' totals. With 630 s and 10 lines before, the next
// line comes at minute 11, 30 s into this opening.
StatusReporter::StatusReporter(Engine::Host& host, std::ostream& out, const Totals& before)
    : _host(host),
      _out(out),
      _secondsBefore(before.gameSeconds),
      _framesBefore(before.frames),
      _linesPrinted(before.linesPrinted),
      _clientsServed(before.clientsServed),
      _carsRepaired(before.carsRepaired),
      _received(before.received),
      _spent(before.spent) {
    _tips = ClientActor::TipsDropped().Subscribe([this](ClientActor*, const GameResource&) { ++_clientsServed; });
    _jobs = CarActor::JobFinishedStatic().Subscribe([this](CarActor*) { ++_carsRepaired; });
    _popups = Popup::OpenCompleted.Subscribe([](Popup* popup) {
        std::string name = popup->GetSceneObject()->Name();
        // The suffix is cut only where it ends the name, 7 being its length:
        // "DailyRewardsPopup(Clone)" is logged as "DailyRewardsPopup".
        if (const auto clone = name.rfind("(Clone)"); clone != std::string::npos && clone + 7 == name.size()) name.erase(clone);
        Engine::Debug::Log("Popup shown: " + name);
    });
    _runner = host.AddRunner(Engine::FramePhase::EndOfFrame, [this] { OnFrame(); });
}

// The runner's callback holds this, so it must be gone before the reporter is. The host is kept by
// reference and has to outlive the reporter.
StatusReporter::~StatusReporter() { _host.RemoveRunner(_runner); }

void StatusReporter::Watch(Data::PlayerDataManager& wallet) {
    // Setting the pointer keeps OnFrame from calling Watch again, which would subscribe anew on
    // every frame.
    _wallet = &wallet;
    _receivedSubscription = wallet.CurrencyReceived.Subscribe([this](const Data::CurrencyTransactionInfo& info) {
        if (auto i = IndexOf(info.Currency)) _received[*i] += info.Amount;
    });
    _spentSubscription = wallet.CurrencySpent.Subscribe([this](const Data::CurrencyTransactionInfo& info) {
        if (auto i = IndexOf(info.Currency)) _spent[*i] += info.Amount;
    });
}

RunStatus StatusReporter::Current() const {
    RunStatus status;
    // The engine's clock and frame count cover this opening, and the totals of the earlier ones
    // are added on top.
    status.gameSeconds = _secondsBefore + Engine::Time::UnscaledTimeAsDouble();
    status.frames = _framesBefore + Engine::Time::FrameCount();
    status.clientsServed = _clientsServed;
    status.carsRepaired = _carsRepaired;
    // The wallet is looked up anew here instead of through _wallet, so the status follows what the
    // data service has at this moment.
    if (Data::PlayerDataManager* wallet = FindWallet()) {
        RunStatus::Wallet w;
        for (std::size_t i = 0; i < WalletCurrencies.size(); ++i) w.balances[i] = wallet->GetQuantity(WalletCurrencies[i]);
        w.level = wallet->Level();
        status.wallet = w;
    }
    status.staff = StaffOf(WorldManager::CoreController());
    return status;
}

void StatusReporter::OnFrame() {
    // The wallet's events count from the moment the data service made it.
    if (!_wallet)
        if (Data::PlayerDataManager* wallet = FindWallet()) Watch(*wallet);
    // The cast drops the fraction, so minute 0 prints nothing and the first line of a fresh run
    // comes at 60 s.
    const auto minute = static_cast<int>((_secondsBefore + Engine::Time::UnscaledTimeAsDouble() + MinuteTolerance) / 60);
    if (minute <= _linesPrinted) return;
    // The minute is assigned, not counted up: a single frame that goes from minute 3 to minute 6
    // prints one line, and the next is due at minute 7.
    _linesPrinted = minute;
    _out << FormatStatusLine(Current()) << std::endl;
}

StatusReporter::Totals StatusReporter::SoFar() const {
    const RunStatus status = Current();
    // The values are matched to the fields of RunTotals by position, so a change of order there
    // must be repeated here.
    return Totals{status.gameSeconds, status.frames, _linesPrinted, _clientsServed, _carsRepaired, _received, _spent};
}

void StatusReporter::PrintSummary() {
    const RunStatus status = Current();
    _out << "In " << FormatGameTime(status.gameSeconds) << " of game time (" << status.frames << " frames): "
         << Plural(status.clientsServed, "client", "clients") << " served, "
         << Plural(status.carsRepaired, "car", "cars") << " repaired.\n";
    // Without a wallet there are no balances or level to show, so the summary ends here, flushed
    // like the full one.
    if (!status.wallet) {
        _out << "  The game's services did not come up.\n" << std::flush;
        return;
    }
    for (std::size_t i = 0; i < WalletCurrencies.size(); ++i)
        _out << "  " << ToString(WalletCurrencies[i]) << " " << status.wallet->balances[i] << " (received "
             << _received[i] << ", spent " << _spent[i] << ")\n";
    _out << "  Level " << status.wallet->level << ".\n";
    if (status.staff) {
        _out << "  Staff " << status.staff->Total() << ": " << Plural(status.staff->mechanics, "mechanic", "mechanics")
             << ", " << Plural(status.staff->storekeepers, "storekeeper", "storekeepers") << ", "
             << Plural(status.staff->administrators, "administrator", "administrators") << ".\n";
    } else {
        _out << "  The station is not running.\n";
    }
    _out << std::flush;
}

}  // namespace Geartide::App
