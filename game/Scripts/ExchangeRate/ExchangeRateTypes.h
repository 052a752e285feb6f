#pragma once

namespace Geartide::ExchangeRate {

// Registers the exchange-rate service and its config by name. Idempotent.
void RegisterExchangeRateTypes();

}  // namespace Geartide::ExchangeRate
