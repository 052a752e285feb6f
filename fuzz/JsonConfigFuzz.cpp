// Feeds arbitrary bytes to the JSON config readers: each either refuses the parsed tree with an
// exception or reads it; numbers that do not fit their fields must be refused, never converted.

#include <cstdint>
#include <exception>
#include <string>
#include <string_view>

#include "Engine/Core/JsonText.h"
#include "Engine/Math/JsonMath.h"
#include "EngineExtensions/Collections/SerializedDictionary.h"
#include "EngineExtensions/Screen/Offset.h"
#include "EngineExtensions/Screen/ScreenResolution.h"
#include "EngineExtensions/Version/Version.h"
#include "FuzzHost.h"
#include "ObjectPool/PoolItem.h"

namespace {

template <class T>
void Try(const nlohmann::json& doc) {
    TryRead([&] { doc.get<T>(); });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzHost();  // the readers run as in the game, under a host
    const auto parsed = FuzzJson(data, size);
    if (!parsed) return 0;
    const nlohmann::json& doc = *parsed;
    Try<Brannock::Version>(doc);
    Try<Brannock::ScreenResolution>(doc);
    Try<Brannock::Offset>(doc);
    Try<glm::vec3>(doc);
    Try<glm::ivec2>(doc);
    Try<glm::quat>(doc);
    Try<Brannock::SerializedDictionary<std::string, int32_t>>(doc);
    Try<Brannock::SerializedDictionary<std::string, float>>(doc);
    TryRead([&] { Brannock::ObjectPool::PoolItem().FromJson(doc); });
    return 0;
}
