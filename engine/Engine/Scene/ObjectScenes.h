#pragma once

namespace Engine {

class IObjectScenes;

namespace detail {
// What Object's Destroy and Instantiate do in the scenes of the running host.
IObjectScenes& ObjectScenes();
}  // namespace detail

}  // namespace Engine
