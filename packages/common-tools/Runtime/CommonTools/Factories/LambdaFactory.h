#pragma once

#include <functional>
#include <utility>

#include "IFactory.h"

namespace Vantor::Common::Factories {

// Calls its function on every Create.
template <class T>
class LambdaFactory final : public IFactory<T> {
public:
    explicit LambdaFactory(std::function<T()> factory) : _factory(std::move(factory)) {}

    T Create() override { return _factory(); }

private:
    std::function<T()> _factory;
};

}  // namespace Vantor::Common::Factories
