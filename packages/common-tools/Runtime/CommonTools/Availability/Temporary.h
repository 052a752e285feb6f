#pragma once

#include "../Timer.h"
#include "Engine/Time/DateTime.h"
#include "IAvailability.h"

namespace Vantor::Common::Availability {

// Available for its lifetime on the UTC clock, undefined from then on.
class Temporary final : public IAvailability {
public:
    explicit Temporary(Engine::TimeSpan lifetime) : _expiration(lifetime) {}

    bool IsUndefined() const override { return _expiration.IsElapsed(); }
    bool IsAvailable() const override { return _expiration.IsWorking(); }

private:
    Timer _expiration;
};

}  // namespace Vantor::Common::Availability
