/*
 * Connects the utility code to the window framework by registering one view and handing the window
 * managers a download function.
 */
#include "Scripts/Utility/UtilityTypes.h"

#include <utility>

#include "Scripts/UI/MessageBox/BuiltInMessage.h"
#include "Scripts/UI/UIFlow/BaseManagerCore.h"
#include "Scripts/Utility/AssetManagement/ContentDelivery.h"
#include "UIFlow/Views/View.h"

namespace Geartide {

void RegisterUtilityTypes() {
    UIFLOW_REGISTER_VIEW(Geartide::BuiltInMessage);
    BaseManagerCore::SetRemoteContentDownload(
        [](Engine::RemoteContent::ResourceLocationPtr location, Brannock::IProgress<float>* progress) {
            // The empty braces are a default cancellation token, and no resolver is passed, so a
            // failed attempt gets the connection-lost answer.
            return Utility::AssetManagement::ContentDelivery::DownloadDependenciesAsync(std::move(location), {},
                                                                                        progress);
        });
}

}  // namespace Geartide
