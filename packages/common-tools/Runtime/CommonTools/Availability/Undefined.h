#pragma once

#include <memory>

#include "IAvailability.h"

namespace Vantor::Common::Availability {

class Undefined final : public IAvailability {
public:
    // Shared, created on first use.
    static const std::shared_ptr<const IAvailability>& Instance() {
        static const std::shared_ptr<const IAvailability> instance = std::make_shared<const Undefined>();
        return instance;
    }

    bool IsUndefined() const override { return true; }
    bool IsAvailable() const override { return false; }
};

}  // namespace Vantor::Common::Availability
