#include <filesystem>
#include <string>

#include <benchmark/benchmark.h>

#include "Engine/Host/Host.h"
#include "SafeValues/SafeInt.h"
#include "Scripts/Data/Codec/Members.h"
#include "Scripts/Data/Codec/RecordCodec.h"
#include "Scripts/Data/Storage.h"

namespace {

using Brannock::SafeValues::SafeInt;

// The shape of the wallet's record: six masked balances and a nested record of six masked totals.
struct SpentTotals {
    SafeInt Level, Experience, Bucks, Stones, Gems, ExperienceTokens;
    static constexpr auto SaveMembers() {
        using namespace Geartide::Data::Codec;
        using S = SpentTotals;
        return Members<S>(Member(1, &S::Level), Member(2, &S::Experience), Member(3, &S::Bucks), Member(4, &S::Stones),
                          Member(5, &S::Gems), Member(6, &S::ExperienceTokens));
    }
};

struct Wallet {
    SafeInt Level, Experience, Bucks, Stones, Gems, ExperienceTokens;
    SpentTotals Spent;
    static constexpr auto SaveMembers() {
        using namespace Geartide::Data::Codec;
        using W = Wallet;
        return Members<W>(Member(1, &W::Level), Member(2, &W::Experience), Member(3, &W::Bucks), Member(4, &W::Stones),
                          Member(5, &W::Gems), Member(6, &W::ExperienceTokens), Member(7, &W::Spent));
    }
};

Wallet FilledWallet() {
    Wallet w;
    w.Level = 12;
    w.Experience = 48211;
    w.Bucks = 1250330;
    w.Stones = 40;
    w.Gems = 315;
    w.ExperienceTokens = 7;
    w.Spent.Experience = 9000;
    w.Spent.Bucks = 4400120;
    w.Spent.Gems = 1200;
    return w;
}

void BM_WalletEncode(benchmark::State& state) {
    Wallet w = FilledWallet();
    for (auto _ : state) {
        w.Bucks = w.Bucks + 1;
        benchmark::DoNotOptimize(Geartide::Data::Codec::Encode(w));
    }
}
BENCHMARK(BM_WalletEncode);

// One save as the wallet makes it on a balance change: encode, write a temporary file, flush it to
// the disk, rename it over the old one. The data folder is under the given root.
void BM_WalletSave(benchmark::State& state, const char* root) {
    auto folder = std::filesystem::path(root) / ("geartide-bench-" + std::to_string(::getpid()));
    Engine::HostOptions options;
    options.dataPath = folder;
    {
        Engine::Host host(options);
        Wallet w = FilledWallet();
        for (auto _ : state) {
            w.Bucks = w.Bucks + 1;
            Geartide::Data::Storage::SaveData(w, "5e671acb92baf8602e9a952d177c67e1");
        }
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK_CAPTURE(BM_WalletSave, disk, "/tmp")
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_WalletSave, memory, "/dev/shm")
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
