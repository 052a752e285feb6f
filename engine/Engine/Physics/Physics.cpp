/*
 * Advances the physics step by step and keeps the table of layer pairs that ignore each other.
 * Simulate counts the step first, then steps the bodies, updates the trigger contacts and raises
 * Stepped last, so listeners run after both.
 */
#include "Engine/Physics/Physics.h"

#include <stdexcept>
#include <string>

#include "Engine/Physics/Rigidbody.h"
#include "Engine/Physics/TriggerContacts.h"

namespace Engine {
namespace {
void CheckLayer(int layer) {
    if (layer < 0 || layer > 31) throw std::out_of_range("A layer is 0..31, not " + std::to_string(layer) + ".");
}
}  // namespace

Event<float>& Physics::Stepped() {
    static Event<float> stepped;
    return stepped;
}

void Physics::Simulate(float dt) {
    s_simulatedTime += dt;
    ++s_steps;
    for (Rigidbody* body : Rigidbody::All()) body->Step(dt);
    TriggerContacts::Update();
    Stepped().Raise(dt);
}

void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    // Both layers are checked before the table is written, so a throw leaves it unchanged.
    CheckLayer(layer1);
    CheckLayer(layer2);
    if (ignore) {
        // Both rows are kept in step, which lets the getter read just one: ignoring 3 and 5 sets
        // bit 5 of row 3 and bit 3 of row 5.
        s_ignored[layer1] |= 1u << layer2;
        s_ignored[layer2] |= 1u << layer1;
    } else {
        s_ignored[layer1] &= ~(1u << layer2);
        s_ignored[layer2] &= ~(1u << layer1);
    }
}

bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) {
    CheckLayer(layer1);
    CheckLayer(layer2);
    return (s_ignored[layer1] >> layer2 & 1u) != 0;
}

void Physics::Reset() {
    s_autoSimulation = true;
    s_simulatedTime = 0;
    s_steps = 0;
    for (unsigned& mask : s_ignored) mask = 0;
    TriggerContacts::Reset();
}

}  // namespace Engine
