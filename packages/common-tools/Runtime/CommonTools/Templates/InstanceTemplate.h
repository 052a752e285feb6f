#pragma once

namespace Vantor::Common::Templates {

// A shared instance made with T's parameterless constructor the first time it is asked for,
// exposed as V. A class that derives from InstanceTemplate<Itself> gets a shared instance of itself.
template <class T, class V = T>
class InstanceTemplate {
public:
    static V& Instance() {
        static T instance;
        return instance;
    }

protected:
    InstanceTemplate() = default;
};

}  // namespace Vantor::Common::Templates
