/*
 * Turns laid-out character records into vertex, UV and index arrays, reading positions that
 * TextLayout has already set and moving them all by its mesh offset.
 */
#include "UIFramework/Text/TextGeometry.h"

#include <algorithm>

#include "UIFramework/Text/TextContent.h"
#include "UIFramework/Text/TextLayout.h"
#include "UIFramework/Text/TextSettings.h"

namespace Brannock::UI {

void TextGeometry::Build(const TextContent& content, TextLayout& layout, const TextSettings& settings) {
    const auto& text = content.hyphenedText;
    const std::size_t n = text.size();
    // Zero-filling every slot keeps character i at vertices 4i to 4i + 3 even when it is skipped
    // below, so per-vertex data can be indexed by character.
    vertices.assign(4 * n, glm::vec3(0));
    uvs.assign(4 * n, glm::vec2(0));
    triangles.clear();
    images.clear();
    offset = layout.MeshOffset(content, settings);
    const std::size_t records = std::min(n, content.info.size());
    for (std::size_t i = 0; i < records; ++i) {
        const TextInfo& r = content.info[i];
        if (r.quadData) {
            images.push_back(i);
            continue;
        }
        if (text[i] == u' ') continue;
        // Line breaks are kept: they get whatever glyph the font gave them (an empty one).
        const std::size_t v = 4 * i;
        vertices[v] = r.TopLeftVert() + offset;
        vertices[v + 1] = r.TopRightVert() + offset;
        vertices[v + 2] = r.BottomRightVert() + offset;
        vertices[v + 3] = r.BottomLeftVert() + offset;
        uvs[v] = r.glyphInfo.uvTopLeft;
        uvs[v + 1] = r.glyphInfo.uvTopRight;
        uvs[v + 2] = r.glyphInfo.uvBottomRight;
        uvs[v + 3] = r.glyphInfo.uvBottomLeft;
        const int b = static_cast<int>(v);
        // Two triangles share the top-left to bottom-right diagonal: character 2 starts at vertex
        // 8 and gives 8, 9, 10 and 8, 10, 11.
        triangles.insert(triangles.end(), {b, b + 1, b + 2, b, b + 2, b + 3});
    }
}

}  // namespace Brannock::UI
