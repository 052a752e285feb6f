#pragma once

#include <vector>

namespace Geartide::Data::DataManagers {

// The untyped base of every data manager: writing now, or holding the write back while saving
// is restricted.
class DataManagerBase {
public:
    DataManagerBase() = default;
    DataManagerBase(const DataManagerBase&) = delete;
    DataManagerBase& operator=(const DataManagerBase&) = delete;
    virtual ~DataManagerBase();

    // Writes the record to its file now.
    virtual void WriteDataStorage() = 0;
    // Writes now, or queues this manager (once) while saving is restricted.
    virtual void Save();

    static bool RestrictSave();
    // Writing the current value does nothing; true holds saves back; false writes every queued
    // manager in the order they were first queued, each once with its record as it is now. When
    // a write fails, it and the managers after it stay queued and the error reaches the caller.
    static void SetRestrictSave(bool value);

    // The managers whose saves are held back, in the order they were first queued.
    static const std::vector<DataManagerBase*>& RestrictedData();

    // The debug reset: every sub-folder of the data folder, then every file, then every preference.
    static void ClearPersistentDataPath();

private:
    static void Enqueue(DataManagerBase* manager);
};

}  // namespace Geartide::Data::DataManagers
