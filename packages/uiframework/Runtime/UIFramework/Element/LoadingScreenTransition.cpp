/*
 * Gives LoadingScreenTransition its out-of-line destructor, which does no work of its own.
 */
#include "UIFramework/Element/LoadingScreenTransition.h"

namespace Brannock::UI {

LoadingScreenTransition::~LoadingScreenTransition() = default;

}  // namespace Brannock::UI
