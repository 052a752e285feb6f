/*
 * Awaits the identity request within the start step, so services started after this one already
 * see its outcome.
 */
#include "Scripts/Services/IdentityService.h"

#include "AdMediation/AdMediation.h"
#include "ApplicationIdentity/ApplicationIdentity.h"
#include "Engine/Core/Debug.h"

namespace Geartide::Tools {

Engine::Task<void> IdentityService::OnRegistered(Brannock::Progresses&) {
    using Vantor::Application::Identity::ApplicationIdentity;
    auto result = co_await ApplicationIdentity::RequestAsync();
    if (result->IsSuccess() && result->Message()) {
        _id = *result->Message();
        Sdk::AdMediation::Instance().SetUserId(*_id);
    } else {
        // A failed result is only logged: the step still completes, and Id() stays empty.
        Engine::Debug::LogError(result->Message().value_or("[IdentityService] No identifier"));
    }
}

}  // namespace Geartide::Tools
