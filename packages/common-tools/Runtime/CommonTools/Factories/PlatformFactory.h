#pragma once

#include <memory>
#include <stdexcept>
#include <utility>

#include "../Platform.h"
#include "IFactory.h"

namespace Vantor::Common::Factories {

// Creates through the factory of the platform the build targets; the others are never asked.
template <class T>
class PlatformFactory final : public IFactory<T> {
public:
    PlatformFactory(std::shared_ptr<IFactory<T>> android, std::shared_ptr<IFactory<T>> ios,
                    std::shared_ptr<IFactory<T>> editor)
        : _android(std::move(android)), _editor(std::move(editor)), _ios(std::move(ios)) {}

    T Create() override {
        if constexpr (Platform::IsEditor) {
            return Require(_editor, "editor").Create();
        } else if constexpr (Platform::IsAndroid) {
            return Require(_android, "android").Create();
        } else {
            return Require(_ios, "iOS").Create();
        }
    }

private:
    static IFactory<T>& Require(const std::shared_ptr<IFactory<T>>& factory, const char* platform) {
        if (!factory) throw std::logic_error(std::string("PlatformFactory has no ") + platform + " factory.");
        return *factory;
    }

    std::shared_ptr<IFactory<T>> _android;
    std::shared_ptr<IFactory<T>> _editor;
    std::shared_ptr<IFactory<T>> _ios;
};

}  // namespace Vantor::Common::Factories
