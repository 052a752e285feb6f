#pragma once

#include <stdexcept>

namespace Brannock::AssetManagement {

// A download of remote content failed.
class DownloadDependenciesFailedException : public std::runtime_error {
public:
    DownloadDependenciesFailedException()
        : std::runtime_error(
              "Exception of type 'Brannock.AssetManagement.DownloadDependenciesFailedException' was thrown.") {}
};

}  // namespace Brannock::AssetManagement
