#pragma once

#include <functional>
#include <string>

#include "Advertisements/IBannerProvider.h"

namespace Geartide::Ads {

// The banner of one ad unit of the ad-mediation SDK: made at the bottom centre on white and loaded
// when built.
class ApplovinBannerProvider final : public Brannock::Services::IBannerProvider {
public:
    explicit ApplovinBannerProvider(std::string unitId);

    bool Displayed() const override { return _displayed; }
    bool IsAvailable() const override { return true; }
    void Show(std::function<void()> shown) override;
    void Hide() override;
    const std::string& UnitId() const { return _unitId; }

private:
    std::string _unitId;
    bool _displayed = false;
};

}  // namespace Geartide::Ads
