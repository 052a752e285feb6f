#pragma once

#include "UIFramework/Control/Container/DragNDrop/DragElement.h"

namespace Brannock::UI {

// A drag element that carries a value.
template <class T>
class DataDragElement : public DragElement {
public:
    DataDragElement() = default;
    DataDragElement(const DataDragElement& other) = default;

    const T& Data() const { return _data; }
    // Stores the value, then tells OnSetData.
    void SetData(T data) {
        _data = std::move(data);
        OnSetData(_data);
    }

protected:
    virtual void OnSetData(const T& data) = 0;

private:
    T _data{};
};

}  // namespace Brannock::UI
