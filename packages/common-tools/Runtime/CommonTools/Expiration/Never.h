#pragma once

#include <memory>

#include "IExpiration.h"

namespace Vantor::Common::Expiration {

class Never final : public IExpiration {
public:
    // Shared, created on first use.
    static const std::shared_ptr<const IExpiration>& Instance() {
        static const std::shared_ptr<const IExpiration> instance = std::make_shared<const Never>();
        return instance;
    }

    bool IsExpired() const override { return false; }
};

}  // namespace Vantor::Common::Expiration
