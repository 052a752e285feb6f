#pragma once

#include <vector>

#include "Engine/Core/Ref.h"

namespace Engine {

class Collider;

// The trigger contacts of the physics scene, worked out by overlap after every step. A contact is a
// pair of listed colliders, at least one a trigger and at least one under a rigid body (not both
// under the same one), on layers that collide. Its enter, stay and exit calls go to the
// ITriggerHandler components of both objects, after the whole scene was tested.
//
// The colliders under no body (the station's pads, volumes and props) stand in a uniform grid on
// the ground plane, built again only when one of them moves, changes or is listed or unlisted;
// each body's colliders look up the cells their box covers. A grid rather than a sort and sweep:
// the pairs always have a body in them, a few among many still colliders, and a grid lets a
// body see only its neighbours without a walk of the still ones in every step.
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

    static void FindContacts();
    // Sorts the listed colliders into those under a body and those under none, each with its
    // world shape brought up to date; true when the still ones or their shapes changed.
    static bool SortColliders();
    // Brings the collider's kept world shape up to date; true when it changed.
    static bool RefreshShape(Collider& collider);
    static void Dispatch(const Contact& contact, Call call);
    static void Tell(Collider& self, Collider& other, Call call);

    static inline std::vector<Contact> s_current;
    static inline std::vector<Contact> s_previous;
};

}  // namespace Engine
