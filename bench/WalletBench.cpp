#include <filesystem>
#include <string>

#include <unistd.h>

#include <benchmark/benchmark.h>

#include "Engine/Host/Host.h"
#include "Scripts/Data/PlayerDataManager.h"

namespace {

using Geartide::Currency;
using Geartide::CurrencyBarUpdateType;
using Geartide::Analytics::GamePlacement;

// Ten balance changes of one frame (tips picked up one after another), each saved at once and
// synchronously by the wallet. The data folder is under the given root.
void BM_WalletTenChangesInAFrame(benchmark::State& state, const char* root) {
    auto folder = std::filesystem::path(root) / ("geartide-wallet-bench-" + std::to_string(::getpid()));
    Engine::HostOptions options;
    options.dataPath = folder;
    {
        Engine::Host host(options);
        Geartide::Data::PlayerDataManager player;
        player.Receive(1250330, Currency::Bucks, GamePlacement::Setup, CurrencyBarUpdateType::None, false);
        for (auto _ : state) {
            for (int i = 0; i < 10; ++i)
                player.Receive(5, Currency::Bucks, GamePlacement::Tips, CurrencyBarUpdateType::Apply, true);
        }
        benchmark::DoNotOptimize(player.Bucks());
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK_CAPTURE(BM_WalletTenChangesInAFrame, disk, "/tmp")
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_WalletTenChangesInAFrame, memory, "/dev/shm")
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
