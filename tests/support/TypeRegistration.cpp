/*
 * Remembers chains by function pointer, and only after they return, so one that throws can run
 * again.
 */
#include "support/TypeRegistration.h"

#include <set>

#include "Engine/Host/EngineTypes.h"

namespace TestSupport {

void RegisterTypes(void (*chain)()) {
    static std::set<void (*)()> done;
    if (!chain) chain = &Engine::RegisterTypes;
    if (done.contains(chain)) return;
    chain();
    done.insert(chain);
}

}  // namespace TestSupport
