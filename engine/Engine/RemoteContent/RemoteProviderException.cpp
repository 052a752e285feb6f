/*
 * Turns the outcome of a web request into the short text that download error messages carry.
 */
#include "Engine/RemoteContent/RemoteProviderException.h"

namespace Engine::RemoteContent {

std::string WebRequestResult::ToString() const {
    switch (Result) {
        case Outcome::Success:
            return "success";
        case Outcome::ConnectionError:
            return "connection error (" + Error + ")";
        case Outcome::ProtocolError:
            // Code 404 gives "HTTP 404" when Error is empty, and "HTTP 404 (gone)" when it is
            // "gone".
            return "HTTP " + std::to_string(ResponseCode) + (Error.empty() ? "" : " (" + Error + ")");
        case Outcome::DataProcessingError:
            return "bad data (" + Error + ")";
    }
    return Error;
}

}  // namespace Engine::RemoteContent
