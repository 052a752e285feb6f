#pragma once

#include <unordered_map>

#include "UIFramework/Core/ObjectPool.h"

namespace Brannock::UI {

// Class-wide pool of dictionaries from K to V, emptied when released.
template <class K, class V>
class DictionaryPool {
public:
    using Dictionary = std::unordered_map<K, V>;

    // An empty dictionary.
    static Dictionary* Get() { return Pool().Get(); }
    static void Release(Dictionary* dictionary) { Pool().Release(dictionary); }
    static void Clear(Dictionary& dictionary) { dictionary.clear(); }

private:
    static ObjectPool<Dictionary>& Pool() {
        static ObjectPool<Dictionary> pool({}, [](Dictionary& d) { Clear(d); });
        return pool;
    }
};

}  // namespace Brannock::UI
