#pragma once

namespace Vantor::Common::Availability {

class IAvailability {
public:
    virtual ~IAvailability() = default;
    virtual bool IsUndefined() const = 0;
    virtual bool IsAvailable() const = 0;
};

}  // namespace Vantor::Common::Availability
