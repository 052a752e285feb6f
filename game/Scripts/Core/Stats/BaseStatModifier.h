#pragma once

#include <cstdint>

namespace Geartide {

// One change to a modifiable value; modifiers apply in ascending Order.
class BaseStatModifier {
public:
    virtual ~BaseStatModifier() = default;

    int32_t Order() const { return _order; }
    // Changes value; initialValue is the modified value's own initial value.
    virtual void ApplyTo(float initialValue, float& value) const = 0;

protected:
    explicit BaseStatModifier(int32_t order) : _order(order) {}

private:
    int32_t _order;
};

}  // namespace Geartide
