/*
 * Hands out one facade object for each advert kind, made when first asked for. The accessors share
 * a helper that fills an empty slot in a common holder and returns a reference to the object in
 * it.
 */
#include "Advertisements/Advertisements.h"

#include <memory>

#include "Engine/Core/HostLocal.h"

namespace Brannock::Services {

namespace {

struct Facades {
    std::unique_ptr<class Banner> banner;
    std::unique_ptr<class Interstitial> interstitial;
    std::unique_ptr<class RewardedVideo> rewardedVideo;
    std::unique_ptr<class NonSkippableVideo> nonSkippableVideo;
};
Engine::HostLocal<Facades> s_facades;

template <class T>
T& Lazily(std::unique_ptr<T>& facade) {
    // Later calls find the slot filled and get the same object, so providers added through one
    // reference are seen through the next.
    if (!facade) facade = std::make_unique<T>();
    return *facade;
}

}  // namespace

class Banner& Advertisements::Banner() { return Lazily(s_facades.Get().banner); }
class Interstitial& Advertisements::Interstitial() { return Lazily(s_facades.Get().interstitial); }
class RewardedVideo& Advertisements::RewardedVideo() { return Lazily(s_facades.Get().rewardedVideo); }
class NonSkippableVideo& Advertisements::NonSkippableVideo() { return Lazily(s_facades.Get().nonSkippableVideo); }

}  // namespace Brannock::Services
