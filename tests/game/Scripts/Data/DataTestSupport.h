#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/Storage/AtomicFile.h"
#include "Engine/Testing/TestHost.h"
#include "SafeValues/SafeInt.h"
#include "Scripts/Data/Codec/Members.h"
#include "Scripts/Data/DataManagers/BaseDataManager.h"
#include "support/TempFolder.h"

namespace DataTests {

// A data folder of the test's own, kept across hosts (a run that ends and a next run).
class DataFolder : public TestSupport::TempFolder {
public:
    DataFolder() : TempFolder("data-tests") {}
    std::unique_ptr<Engine::TestHost> StartHost() const {
        auto host = std::make_unique<Engine::TestHost>(DataOptions());
        host->BootEmpty();
        return host;
    }
};

struct CounterData {
    Brannock::SafeValues::SafeInt Count;
    std::string Name = "fresh";
    static constexpr auto SaveMembers() {
        using namespace Geartide::Data::Codec;
        return Members<CounterData>(Member(1, &CounterData::Count), Member(2, &CounterData::Name));
    }
};

// Counts its writes and can be told to fail them; the log tells the order of writes across managers.
template <class Self>
class CountingManager : public Geartide::Data::DataManagers::BaseDataManager<Self, CounterData> {
public:
    int writes = 0;
    bool fail = false;
    std::vector<std::string>* log = nullptr;

    void Set(int value) {
        this->Data().Count = Brannock::SafeValues::SafeInt(value);
        this->Save();
    }
    int Count() { return this->Data().Count.Value(); }

    void WriteDataStorage() override {
        ++writes;
        if (log) log->push_back(Engine::TypeRegistry::NameOf<Self>());
        if (fail) throw std::runtime_error("the disk is full");
        Geartide::Data::DataManagers::BaseDataManager<Self, CounterData>::WriteDataStorage();
    }
};

class CounterDataManager : public CountingManager<CounterDataManager> {};
class OtherCounterDataManager : public CountingManager<OtherCounterDataManager> {};

}  // namespace DataTests
