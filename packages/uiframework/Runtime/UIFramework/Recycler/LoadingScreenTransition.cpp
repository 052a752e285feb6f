/*
 * Defines the out-of-line destructor of a recyclable transition element.
 */
#include "UIFramework/Recycler/LoadingScreenTransition.h"

namespace Brannock::UI {

LoadingScreenTransition::~LoadingScreenTransition() = default;

}  // namespace Brannock::UI
