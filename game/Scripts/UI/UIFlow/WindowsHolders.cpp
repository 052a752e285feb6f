/*
 * Connects the three window layers of a scene to their static managers and gives the rest of the
 * code one place to reach the UI root. Awake does the connecting, so the holder references have to
 * be read and remapped before it runs. Input blocking goes through the same instance.
 */
#include "Scripts/UI/UIFlow/WindowsHolders.h"

#include "Engine/Core/HostLocal.h"
#include "Engine/Scene/ReferenceMap.h"
#include "Engine/Scene/TemplateReader.h"
#include "Engine/UI/RectTransform.h"
#include "Scripts/UI/UIFlow/MessageManager.h"
#include "Scripts/UI/UIFlow/PageManager.h"
#include "Scripts/UI/UIFlow/PopupManager.h"
#include "Scripts/UI/UIFlow/WindowsHolder.h"

namespace Geartide {

namespace {
// A Ref and not a plain pointer, so it reads as null after the object is gone without being
// cleared here.
Engine::HostLocal<Engine::Ref<WindowsHolders>> s_instance;
}

WindowsHolders::~WindowsHolders() = default;

WindowsHolders* WindowsHolders::Instance() { return s_instance.Get().Get(); }

void WindowsHolders::BlockInput(std::optional<Brannock::UI::Blocker::Scope>& blocker, int32_t layer) {
    // When the instance or the scaler is missing, the caller's optional stays as it was. Otherwise
    // emplace ends a scope it already holds before making the new one.
    if (WindowsHolders* holders = Instance())
        if (Engine::RectTransform* scaler = holders->UIScalerTransform()) blocker.emplace(layer, *scaler);
}

void WindowsHolders::Awake() {
    // Set before the managers are bound, so code reached from their Init already finds the
    // instance.
    s_instance.Get() = this;
    PageManager::Init(_pageHolder.Get());
    PopupManager::Init(_popupHolder.Get());
    MessageManager::Init(_messageHolder.Get());
}

void WindowsHolders::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    Behaviour::ReadFields(fields, reader);
    reader.ReadRef(fields, "_pageHolder", _pageHolder);
    reader.ReadRef(fields, "_popupHolder", _popupHolder);
    reader.ReadRef(fields, "_messageHolder", _messageHolder);
    reader.ReadRef(fields, "_uiScaler", _uiScaler);
}

void WindowsHolders::RemapReferences(const Engine::ReferenceMap& map) {
    Behaviour::RemapReferences(map);
    map.Remap(_pageHolder, _popupHolder, _messageHolder, _uiScaler);
}

}  // namespace Geartide
