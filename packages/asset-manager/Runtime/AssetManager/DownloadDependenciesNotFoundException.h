#pragma once

#include <stdexcept>

namespace Brannock::AssetManagement {

// The remote content answered with response code 404.
class DownloadDependenciesNotFoundException : public std::runtime_error {
public:
    DownloadDependenciesNotFoundException()
        : std::runtime_error(
              "Exception of type 'Brannock.AssetManagement.DownloadDependenciesNotFoundException' was thrown.") {}
};

}  // namespace Brannock::AssetManagement
