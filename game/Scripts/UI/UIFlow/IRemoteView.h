#pragma once

namespace Geartide {

// Marks a view class whose window is remote content: its window asset key is an address of the
// content catalog, downloaded (with the loading overlay) before the window is instantiated.
class IRemoteView {
public:
    virtual ~IRemoteView() = default;
};

}  // namespace Geartide
