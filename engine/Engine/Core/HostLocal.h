#pragma once

#include <limits>
#include <memory>

#include "Engine/Core/Run.h"

namespace Engine {

// State that belongs to the running host: the first Get in a host's life makes a fresh T (its
// constructor may register runners on IRun::Current()), and the T is destroyed with that host, after
// its scenes and tasks; a later host, even one built at the same address, gets its own. Without a
// host one T serves until a host appears. Main thread.
template <class T>
class HostLocal {
public:
    T& Get() {
        IRun* host = IRun::Current();
        Slot& s = *_slot;
        if (!s.value || host != s.host || (host && !s.alive)) Attach(host);
        return *s.value;
    }

    // Drops the current T; the next Get makes a new one.
    void Reset() { _slot->value.reset(); }

private:
    struct Slot {
        std::unique_ptr<T> value;
        IRun* host = nullptr;
        bool alive = false;
    };
    // Kept by an idle runner of the host: the runner list dies with the host, and takes the T along.
    struct Watch {
        std::weak_ptr<Slot> slot;
        ~Watch() {
            if (auto s = slot.lock()) {
                s->alive = false;
                s->value.reset();
            }
        }
    };

    void Attach(IRun* host) {
        Slot& s = *_slot;
        s.value.reset();
        s.host = host;
        s.alive = host != nullptr;
        if (host) {
            auto watch = std::make_shared<Watch>();
            watch->slot = _slot;
            host->AddRunner(
                FramePhase::EndOfFrame, [watch] {}, std::numeric_limits<int>::max());
        }
        s.value = std::make_unique<T>();
    }

    std::shared_ptr<Slot> _slot = std::make_shared<Slot>();
};

}  // namespace Engine
