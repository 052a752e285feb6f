#pragma once

namespace Vantor::Common::Expiration {

class IExpiration {
public:
    virtual ~IExpiration() = default;
    virtual bool IsExpired() const = 0;
};

}  // namespace Vantor::Common::Expiration
