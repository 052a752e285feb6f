/*
 * Keeps an animator's integer parameter changing through an endless routine that Start launches.
 * ReadFields loads the range, the parameter name and the animator reference, which RemapReferences
 * passes through the given map.
 */
#include "Scripts/Extensions/ClipRandomizer.h"

#include "Engine/Core/Random.h"
#include "Engine/Scene/ReferenceMap.h"
#include "Engine/Scene/TemplateReader.h"

namespace Geartide::Utility {

void ClipRandomizer::Start() { StartRoutine(Randomize()); }

Engine::Routine ClipRandomizer::Randomize() {
    for (;;) {
        // Fetched anew on each pass, so a missing animator only skips that pass. With 0 and 2 the
        // call is Range(0, 3), which yields 0, 1 or 2.
        if (Engine::Animator* animator = _animator.Get())
            animator->SetInteger(_parameterName, Engine::Random::Range(_minIndex, _maxIndex + 1));
        co_await Engine::WaitForSeconds{1};
    }
}

void ClipRandomizer::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    RoutineBehaviour::ReadFields(fields, reader);
    reader.Read(fields, "_parameterName", _parameterName);
    reader.Read(fields, "_minIndex", _minIndex);
    reader.Read(fields, "_maxIndex", _maxIndex);
    reader.ReadRef(fields, "_animator", _animator);
}

void ClipRandomizer::RemapReferences(const Engine::ReferenceMap& map) {
    RoutineBehaviour::RemapReferences(map);
    map.Remap(_animator);
}

}  // namespace Geartide::Utility
