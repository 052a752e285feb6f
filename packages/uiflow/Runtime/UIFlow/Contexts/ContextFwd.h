#pragma once

namespace Brannock::UIFlow {

// Context<> is the base of every context, Context<TView> the context of a view class and
// Context<TView, TData> one that hands data to its view.
template <class TView = void, class TData = void>
class Context;

}  // namespace Brannock::UIFlow
