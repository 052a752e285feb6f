#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

#include "Engine/Core/Event.h"
#include "Engine/Host/Host.h"
#include "Scripts/Currency/Currency.h"

namespace Geartide::Data {
class PlayerDataManager;
}

namespace Geartide::App {

// The currencies the wallet keeps a balance of, in the order the status shows them.
inline constexpr std::array<Currency, 5> WalletCurrencies{Currency::Bucks, Currency::Gems, Currency::Stones,
                                                          Currency::Experience, Currency::ExperienceTokens};

// What the game shows of itself at one moment of a run.
struct RunStatus {
    struct Wallet {
        std::array<int32_t, WalletCurrencies.size()> balances{};
        int32_t level = 1;
    };
    struct Staff {
        int mechanics = 0;
        int storekeepers = 0;
        int administrators = 0;
        int Total() const { return mechanics + storekeepers + administrators; }
    };

    double gameSeconds = 0;
    int64_t frames = 0;
    // Once the services are up.
    std::optional<Wallet> wallet;
    // Once a station runs.
    std::optional<Staff> staff;
    // Since the run began.
    int clientsServed = 0;
    int carsRepaired = 0;
};

// "H:MM:SS" of a span of game time, whole seconds.
std::string FormatGameTime(double seconds);
// One status line: the game time, then what is known of the wallet and the station.
std::string FormatStatusLine(const RunStatus& status);

// What the openings of a run counted: a reporter of a later opening goes on from the earlier ones'.
struct RunTotals {
    double gameSeconds = 0;
    int64_t frames = 0;
    int linesPrinted = 0;
    int clientsServed = 0;
    int carsRepaired = 0;
    std::array<int64_t, WalletCurrencies.size()> received{};
    std::array<int64_t, WalletCurrencies.size()> spent{};
};

// Tells a person watching the host what the game does: one status line per minute of game time as
// it runs, and what happened in total at the end. Reads the wallet of the data service, the staff
// of the running core's systems, and counts the clients who tipped for their repaired cars and the
// cars whose job was finished from their class-wide events. Logs each popup as it shows
// ("Popup shown: DailyRewardsPopup"), so a run's log tells which of them a player saw.
class StatusReporter {
public:
    using Totals = RunTotals;

    StatusReporter(Engine::Host& host, std::ostream& out, const RunTotals& before = RunTotals());
    StatusReporter(const StatusReporter&) = delete;
    StatusReporter& operator=(const StatusReporter&) = delete;
    ~StatusReporter();

    RunStatus Current() const;
    // Lines printed so far, one per minute.
    int LinesPrinted() const { return _linesPrinted; }
    // What happened in the run, as its last lines.
    void PrintSummary();

    // The run so far, this opening included.
    Totals SoFar() const;

    // Received and spent in the run, of each wallet currency.
    const std::array<int64_t, WalletCurrencies.size()>& Received() const { return _received; }
    const std::array<int64_t, WalletCurrencies.size()>& Spent() const { return _spent; }

private:
    void OnFrame();
    void Watch(Data::PlayerDataManager& wallet);

    Engine::Host& _host;
    std::ostream& _out;
    double _secondsBefore = 0;
    int64_t _framesBefore = 0;
    Engine::Host::RunnerId _runner = 0;
    int _linesPrinted = 0;
    int _clientsServed = 0;
    int _carsRepaired = 0;
    std::array<int64_t, WalletCurrencies.size()> _received{};
    std::array<int64_t, WalletCurrencies.size()> _spent{};
    Data::PlayerDataManager* _wallet = nullptr;
    Engine::ScopedSubscription _tips, _jobs, _popups, _receivedSubscription, _spentSubscription;
};

}  // namespace Geartide::App
