#pragma once

namespace Geartide {
class AgentActor;
}

namespace Geartide::Core::Offers {

// A pooled visitor as the VIP client popup shows it on its panel: the visitors stand above the
// offer popups, which reach them only through this.
class IVisitorPreview {
public:
    virtual ~IVisitorPreview() = default;

    // The visitor's agent: its object goes under the panel and back to the pool, its skin loads.
    virtual AgentActor& PreviewAgent() = 0;
    virtual void EnableIdleAnimation(bool value) = 0;
    virtual void ForcePlayVipAnimation() = 0;
};

}  // namespace Geartide::Core::Offers
