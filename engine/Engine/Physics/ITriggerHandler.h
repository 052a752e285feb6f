#pragma once

namespace Engine {

class Collider;

// Implemented by components that hear of the trigger contacts of their object's colliders. After
// each physics step the components of both objects of a contact are called, with the other
// collider: enter on the first step they overlap, stay on each later one, exit on the first step
// they no longer do. A contact whose collider is destroyed or disabled ends without an exit.
class ITriggerHandler {
public:
    virtual ~ITriggerHandler() = default;

    virtual void OnTriggerEnter(Collider& other) { (void)other; }
    virtual void OnTriggerStay(Collider& other) { (void)other; }
    virtual void OnTriggerExit(Collider& other) { (void)other; }
};

}  // namespace Engine
