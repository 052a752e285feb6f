#pragma once

namespace Vantor::UserConsent {

// The library's components and step types. Idempotent.
void RegisterTypes();

}  // namespace Vantor::UserConsent
