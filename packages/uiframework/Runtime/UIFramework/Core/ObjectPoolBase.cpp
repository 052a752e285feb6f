#include "UIFramework/Core/ObjectPoolBase.h"

#include <algorithm>

namespace Brannock::UI {
namespace {
std::vector<ObjectPoolBase*>& List() {
    static std::vector<ObjectPoolBase*> pools;
    return pools;
}
}  // namespace

ObjectPoolBase::ObjectPoolBase() { List().push_back(this); }

// Without this a destroyed pool would stay listed as a dangling pointer.
ObjectPoolBase::~ObjectPoolBase() { std::erase(List(), this); }

const std::vector<ObjectPoolBase*>& ObjectPoolBase::Pools() { return List(); }

}  // namespace Brannock::UI
