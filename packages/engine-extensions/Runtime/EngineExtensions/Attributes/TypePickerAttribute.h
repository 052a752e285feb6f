#pragma once

#include <string>

namespace Brannock {

// Lets the editing tools pick a concrete type for a field; on the device it only carries its values.
class TypePickerAttribute {
public:
    TypePickerAttribute() = default;
    explicit TypePickerAttribute(std::string name) : _name(std::move(name)) {}
    // Without it a text literal would pick the flag form.
    explicit TypePickerAttribute(const char* name) : _name(name ? name : "") {}
    TypePickerAttribute(std::string name, float sizeOffset) : _name(std::move(name)), _sizeOffset(sizeOffset) {}
    explicit TypePickerAttribute(bool showNull) : _showNull(showNull) {}
    TypePickerAttribute(std::string name, bool showNull) : _name(std::move(name)), _showNull(showNull) {}

    const std::string& Name() const { return _name; }
    bool ShowNull() const { return _showNull; }
    float SizeOffset() const { return _sizeOffset; }

private:
    std::string _name;
    bool _showNull = true;
    float _sizeOffset = 0;
};

}  // namespace Brannock
