#pragma once

#include <memory>

#include "IAvailability.h"

namespace Vantor::Common::Availability {

class Available final : public IAvailability {
public:
    // Shared, created on first use.
    static const std::shared_ptr<const IAvailability>& Instance() {
        static const std::shared_ptr<const IAvailability> instance = std::make_shared<const Available>();
        return instance;
    }

    bool IsUndefined() const override { return false; }
    bool IsAvailable() const override { return true; }
};

}  // namespace Vantor::Common::Availability
