#pragma once

namespace Brannock::UI {

// A marker attached to a type or a field through its TypeDescription.
class Attribute {
public:
    virtual ~Attribute() = default;
};

// Tells the asset editor how to show a stored field; no run-time behaviour.
class PropertyAttribute : public Attribute {};

}  // namespace Brannock::UI
