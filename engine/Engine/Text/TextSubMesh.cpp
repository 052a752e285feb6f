/*
 * Defines the sub-mesh's destructor, which does no work of its own.
 */
#include "Engine/Text/TextSubMesh.h"

namespace Engine {

TextSubMesh::~TextSubMesh() = default;

}  // namespace Engine
