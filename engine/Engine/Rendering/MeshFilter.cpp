/*
 * Defines the filter's destructor, which gives up its share of the mesh.
 */
#include "Engine/Rendering/MeshFilter.h"

namespace Engine {

MeshFilter::~MeshFilter() = default;

}  // namespace Engine
