#pragma once

#include <cstdint>
#include <vector>

namespace Brannock::UI {

// What every ObjectPool reports, and the list of live pools for diagnostics.
class ObjectPoolBase {
public:
    virtual ~ObjectPoolBase();
    ObjectPoolBase(const ObjectPoolBase&) = delete;
    ObjectPoolBase& operator=(const ObjectPoolBase&) = delete;

    // Every pool, in creation order. A pool leaves the list only when it is destroyed (the
    // class-wide pools never are before the program ends).
    static const std::vector<ObjectPoolBase*>& Pools();

    // How many objects this pool has ever created.
    int32_t CountAll() const { return _countAll; }
    void SetCountAll(int32_t value) { _countAll = value; }
    // How many wait in the pool.
    virtual int32_t CountInactive() const = 0;
    int32_t CountActive() const { return _countAll - CountInactive(); }

protected:
    ObjectPoolBase();

private:
    int32_t _countAll = 0;
};

}  // namespace Brannock::UI
