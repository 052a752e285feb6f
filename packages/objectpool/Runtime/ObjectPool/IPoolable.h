#pragma once

namespace Brannock::ObjectPool {

// Marks the components of a pooled object that want to hear about its life in the pool.
class IPoolable {
public:
    virtual ~IPoolable() = default;
};

// Told once, when the pool makes the copy.
class ICreatable : public virtual IPoolable {
public:
    virtual void OnCreated() = 0;
};

// Told each time the object is taken from the pool.
class IReceivable : public virtual IPoolable {
public:
    virtual void OnReceived() = 0;
};

// Told each time the object is returned to the pool.
class IReleasable : public virtual IPoolable {
public:
    virtual void OnReleased() = 0;
};

}  // namespace Brannock::ObjectPool
