#pragma once

#include <vector>

#include "Engine/Core/Ref.h"

namespace Engine {

class Collider;

// The trigger contacts of the physics scene, worked out by overlap after every step. A contact is a
// pair of listed colliders, at least one a trigger and at least one under a rigid body (not both
// under the same one), on layers that collide. Its enter, stay and exit calls go to the
// ITriggerHandler components of both objects, after the whole scene was tested.
class TriggerContacts {
public:
    // Called by Physics::Simulate once the bodies have moved.
    static void Update();
    // How many contacts the last step found.
    static std::size_t Count() { return s_current.size(); }
    static void Reset();

private:
    struct Contact {
        Ref<Collider> a;
        Ref<Collider> b;
        // The instance ids of a and b, smaller first: a contact's identity across steps.
        long long key;
        // The colliders' enabled spans when found; a contact of an earlier span is over.
        unsigned spanA;
        unsigned spanB;
        bool Current() const;
    };
    enum class Call { Enter, Stay, Exit };

    static void Dispatch(const Contact& contact, Call call);

    static inline std::vector<Contact> s_current;
    static inline std::vector<Contact> s_previous;
};

}  // namespace Engine
