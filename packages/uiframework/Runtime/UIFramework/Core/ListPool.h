#pragma once

#include <vector>

#include "UIFramework/Core/ObjectPool.h"

namespace Brannock::UI {

// Class-wide pool of lists of T, emptied when released (their capacity is kept).
template <class T>
class ListPool {
public:
    using List = std::vector<T>;

    // An empty list.
    static List* Get() { return Pool().Get(); }
    static void Release(List* list) { Pool().Release(list); }
    static void Clear(List& list) { list.clear(); }

private:
    static ObjectPool<List>& Pool() {
        static ObjectPool<List> pool({}, [](List& list) { Clear(list); });
        return pool;
    }
};

}  // namespace Brannock::UI
