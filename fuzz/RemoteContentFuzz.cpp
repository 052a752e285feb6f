// Feeds arbitrary bytes to the remote-content catalog and bundle readers: each either refuses them
// with std::runtime_error or gives a catalog or bundle.

#include <cstdint>
#include <stdexcept>
#include <string_view>

#include "Engine/Core/JsonText.h"
#include "Engine/RemoteContent/Bundle.h"
#include "Engine/RemoteContent/Catalog.h"

namespace RC = Engine::RemoteContent;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        RC::Catalog::FromJson(Engine::ParseJson(text, "fuzz catalog"), "fuzz catalog");
    } catch (const std::runtime_error&) {
    }
    try {
        RC::Bundle::Parse(text, "core");
    } catch (const std::runtime_error&) {
    }
    return 0;
}
