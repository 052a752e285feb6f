#pragma once

namespace Vantor::Common::Factories {

template <class T>
class IFactory {
public:
    virtual ~IFactory() = default;
    virtual T Create() = 0;
};

}  // namespace Vantor::Common::Factories
