#pragma once

namespace Geartide {

// The result of a window that only tells that it has closed.
struct EmptyResult {};

}  // namespace Geartide
