#pragma once

namespace Geartide {

// The window layer's components and views, with the widgets and messages it shows.
void RegisterUIFlowTypes();

}  // namespace Geartide
