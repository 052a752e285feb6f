#include "Engine/Text/TextLabel.h"

#include "Engine/Scene/TemplateReader.h"

namespace Engine {

TextLabel::~TextLabel() = default;

void TextLabel::ReadFields(const nlohmann::json& fields, TemplateReader& reader) {
    Component::ReadFields(fields, reader);
    reader.Read(fields, "text", _text);
    reader.Read(fields, "color", _color);
    reader.Read(fields, "fontSize", _fontSize);
}

}  // namespace Engine
