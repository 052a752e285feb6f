#pragma once

#include "../Timer.h"
#include "Engine/Time/DateTime.h"
#include "IExpiration.h"

namespace Vantor::Common::Expiration {

// Expires once its lifetime on the UTC clock has run out.
class Lifetime final : public IExpiration {
public:
    explicit Lifetime(Engine::TimeSpan lifetime) : _timer(lifetime) {}

    bool IsExpired() const override { return _timer.IsElapsed(); }

private:
    Timer _timer;
};

}  // namespace Vantor::Common::Expiration
