/*
 * Compares the controls hit in this mouse frame with the hovered list kept from earlier frames.
 * Newcomers join the list, and listed controls missing from the hit set are told and removed. Null
 * Controls count as no hits, so whatever was hovered exits.
 */
#include "UIFramework/Manager/InputManager/InputPointHandlers/InputHoverHandler.h"

#include <algorithm>
#include <utility>

#include "UIFramework/Core/HashSetPool.h"
#include "UIFramework/Interfaces/IScrollable.h"

namespace Brannock::UI {

void InputHoverHandler::Process(const RawHoverInputData& raw) {
    auto* seen = HashSetPool<IHoverable*>::Get();
    const glm::vec2 position(raw.InputHover.InputPoint.WorldPosition);
    if (raw.Controls) {
        for (IControl* control : *raw.Controls) {
            if (auto* scrollable = dynamic_cast<IScrollable*>(control))
                scrollable->OnScroll(raw.InputHover.ScrollDelta);
            if (auto* hoverable = dynamic_cast<IHoverable*>(control)) {
                const bool known =
                    std::any_of(_hoverableHandlers.begin(), _hoverableHandlers.end(),
                                [hoverable](const Engine::Ref<IHoverable>& h) { return h == hoverable; });
                if (!known) {
                    _hoverableHandlers.emplace_back(hoverable);
                    hoverable->OnHoverEnter(position);
                }
                hoverable->OnHoverOver(position);
                seen->Add(hoverable);
            }
        }
    }
    // The exits walk a copy because OnHoverExit runs control code that may change the hovered
    // list, and the erase below shrinks it. Borrowing the member buffer and handing it back keeps
    // its capacity between frames.
    std::vector<Engine::Ref<IHoverable>> snapshot = std::exchange(_snapshot, {});
    snapshot.assign(_hoverableHandlers.begin(), _hoverableHandlers.end());
    for (const auto& h : snapshot) {
        IHoverable* live = h.Get();
        if (live && seen->Contains(live)) continue;
        if (live) live->OnHoverExit();
        // Matched by instance id, since a destroyed control no longer yields a pointer to compare.
        std::erase_if(_hoverableHandlers,
                      [&h](const Engine::Ref<IHoverable>& x) { return x.InstanceId() == h.InstanceId(); });
    }
    _snapshot = std::move(snapshot);
    HashSetPool<IHoverable*>::Release(seen);
}

}  // namespace Brannock::UI
