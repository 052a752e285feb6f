#pragma once

namespace Geartide::Ads {

// The ads service and its config, by the names the services config and the configs service use.
void RegisterAdsTypes();

}  // namespace Geartide::Ads
