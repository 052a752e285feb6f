/*
 * Counts down the retries left and answers each failure from that count, without ever suspending.
 */
#include "AssetManager/AutoRetryErrorResolver.h"

namespace Brannock::AssetManagement {

AutoRetryErrorResolver::AutoRetryErrorResolver(int32_t retryCount) {
    // Stays empty for 0 or less, which GetResolve reads as no limit.
    if (retryCount > 0) _retryCount = retryCount;
}

Engine::Task<LoadingErrorResolve> AutoRetryErrorResolver::GetResolve() {
    if (!_retryCount) return Engine::Task<LoadingErrorResolve>::FromResult(LoadingErrorResolve::Retry);
    // Stays below zero once there: every later answer is Cancel.
    if (*_retryCount >= 0) --*_retryCount;
    // A count of 2 goes 1, 0, -1: Retry, Retry, Cancel.
    return Engine::Task<LoadingErrorResolve>::FromResult(*_retryCount >= 0 ? LoadingErrorResolve::Retry
                                                                           : LoadingErrorResolve::Cancel);
}

}  // namespace Brannock::AssetManagement
