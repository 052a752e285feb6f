#pragma once

namespace Engine {
class Transform;
}

namespace Geartide {

// Something collected cash flies to.
class ICollector {
public:
    virtual ~ICollector() = default;
    virtual Engine::Transform* Target() const = 0;
};

}  // namespace Geartide
