#pragma once

#include "UIFramework/Core/ObjectPool.h"
#include "UIFramework/Core/OrderedSet.h"

namespace Brannock::UI {

// Class-wide pool of sets of T, emptied when released (their capacity is kept).
template <class T>
class HashSetPool {
public:
    using Set = OrderedSet<T>;

    // An empty set.
    static Set* Get() { return Pool().Get(); }
    static void Release(Set* set) { Pool().Release(set); }
    static void Clear(Set& set) { set.Clear(); }

private:
    static ObjectPool<Set>& Pool() {
        static ObjectPool<Set> pool({}, [](Set& set) { Clear(set); });
        return pool;
    }
};

}  // namespace Brannock::UI
