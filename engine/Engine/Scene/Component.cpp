/*
 * Answers a component's transform, name and tag from its owning object, with a fallback for each
 * while it has no owner. It also holds the empty defaults that component types override and the
 * token that signals destruction.
 */
#include "Engine/Scene/Component.h"

#include <stdexcept>

#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"

namespace Engine {

void ThrowNotCloneable(const char* typeName) {
    throw std::logic_error(std::string("Components of type '") + typeName + "' cannot be cloned.");
}

Component::Component(const Component& other) : Object(other) {}

Component::~Component() = default;

unsigned Component::FrameHooks() const { return AllFrameHooks; }

Transform* Component::GetTransform() const { return _owner ? _owner->GetTransform() : nullptr; }

const std::string& Component::Name() const { return _owner ? _owner->Name() : Object::Name(); }

void Component::SetName(std::string name) {
    if (_owner) {
        _owner->SetName(std::move(name));
    } else {
        Object::SetName(std::move(name));
    }
}

const std::string& Component::Tag() const {
    // Static, because the method returns a reference that must outlive the call.
    static const std::string untagged = "Untagged";
    return _owner ? _owner->Tag() : untagged;
}

bool Component::CompareTag(std::string_view tag) const { return this->Tag() == tag; }

CancellationToken Component::GetCancellationTokenOnDestroy() {
    if (!_destroyToken) {
        _destroyToken = std::make_unique<CancellationTokenSource>();
        // The source is made on first request, so a request that comes after destruction has to
        // get an already cancelled token.
        if (IsDestroyed()) _destroyToken->Cancel();
    }
    return _destroyToken->Token();
}

void Component::RemapReferences(const ReferenceMap&) {}

void Component::ReadFields(const nlohmann::json&, TemplateReader&) {}

}  // namespace Engine
