#pragma once

#include <type_traits>

#include <nlohmann/json_fwd.hpp>

#include "Scripts/DesignPattern/JsonSingletonAsset.h"
#include "UIFlow/Views/BaseMessageBox.h"
#include "UIFlow/Views/BasePage.h"
#include "UIFlow/Views/BasePopup.h"

namespace Geartide {

// The render layers of the three kinds of window, the asset "Config/LayerManager":
//   { "_page": 9, "_popup": 11, "_messageBox": 13 }
// Without the asset every layer is 0 and "Created new LayerManager" is logged once.
class LayerManager final : public Brannock::DesignPatterns::JsonSingletonAsset<LayerManager> {
public:
    static constexpr const char* RelativePath = "Config";

    static int Page() { return Instance()._page; }
    static int Popup() { return Instance()._popup; }
    static int MessageBox() { return Instance()._messageBox; }

    // The layer of a view class by the kind of window it derives from; -1 for any other class.
    template <class T>
    static int GetLayer() {
        if constexpr (std::is_base_of_v<Brannock::UIFlow::BasePage, T>) return Page();
        if constexpr (std::is_base_of_v<Brannock::UIFlow::BasePopup, T>) return Popup();
        if constexpr (std::is_base_of_v<Brannock::UIFlow::BaseMessageBox, T>) return MessageBox();
        return -1;
    }

    void FromJson(const nlohmann::json& json);

private:
    int _page = 0;
    int _popup = 0;
    int _messageBox = 0;
};

}  // namespace Geartide
