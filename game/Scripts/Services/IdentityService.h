#pragma once

#include <optional>
#include <string>

#include "Scripts/Services/Service.h"

namespace Geartide::Tools {

// The installation's identifier, obtained once at start from the identity library and handed to
// the ad-mediation SDK as its user id; the analytics back ends read it as theirs.
class IdentityService : public Service {
public:
    Engine::Task<void> OnRegistered(Brannock::Progresses& progresses) override;

    // Nothing until the start step obtained it.
    const std::optional<std::string>& Id() const { return _id; }

private:
    std::optional<std::string> _id;
};

}  // namespace Geartide::Tools
