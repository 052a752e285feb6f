#pragma once

#include <string>

#include "AssetManager/IProgress.h"
#include "Engine/RemoteContent/ResourceLocation.h"

namespace Brannock::AssetManagement {

// The progress of the location the background downloader is fetching.
class Progress : public IProgress<float> {
public:
    explicit Progress(Engine::RemoteContent::ResourceLocationPtr resourceLocation)
        : _resourceLocation(std::move(resourceLocation)) {}

    void Report(float value) override { Value = value; }

    // The location's address; empty without a location.
    std::string Key() const { return _resourceLocation ? _resourceLocation->PrimaryKey() : std::string(); }
    const Engine::RemoteContent::ResourceLocationPtr& ResourceLocation() const { return _resourceLocation; }

    float Value = 0;

private:
    Engine::RemoteContent::ResourceLocationPtr _resourceLocation;
};

}  // namespace Brannock::AssetManagement
