/*
 * Reads the text style data from JSON into shared const records and hands them out by name.
 * Instance() keeps one asset in host-local state, and DefaultFont() takes the font name from it,
 * while images registered at run time sit beside the asset in the same state. FromJson() reads the
 * gradients before the presets, because a preset resolves its gradient by name from the list
 * already filled.
 */
#include "UIFramework/Text/TextData.h"

#include <algorithm>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "Engine/Core/Debug.h"
#include "Engine/Core/HostLocal.h"
#include "Engine/Math/JsonMath.h"
#include "Engine/Rendering/SpriteAtlasManager.h"
#include "Engine/Scene/Resources.h"
#include "Engine/Text/Font.h"

namespace Brannock::UI {

namespace {

// Registered images live beside the asset, not inside it, so replacing a destroyed asset keeps
// them.
struct TextDataState {
    std::shared_ptr<TextData> instance;
    std::map<std::string, std::shared_ptr<const QuadData>> runtimeQuads;
};
Engine::HostLocal<TextDataState> s_state;

template <class T>
std::shared_ptr<const T> FindByName(const std::vector<std::shared_ptr<const T>>& list, const std::string& name) {
    // The lists are public and may hold null entries, so an item is tested before its name is
    // read. The scan runs front to back: of two records with the same name, the earlier one is
    // returned.
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& item) { return item && item->name == name; });
    return it == list.end() ? nullptr : *it;
}

// Colours of float channels: [r, g, b(, a)] as Engine::Color reads them.
Engine::Color ReadColor(const nlohmann::json& j, const char* key, Engine::Color fallback) {
    auto it = j.find(key);
    return it == j.end() ? fallback : it->template get<Engine::Color>();
}

std::shared_ptr<const GradientData> ReadGradientData(const nlohmann::json& j) {
    auto g = std::make_shared<GradientData>();
    g->name = j.value("name", g->name);
    if (auto it = j.find("gradient"); it != j.end()) it->get_to(g->gradient);
    const std::string direction = j.value("direction", std::string("Horizontal"));
    // Checked before the mapping below, which would otherwise turn an unknown word, such as
    // "vertical" in lower case, into Horizontal.
    if (direction != "Horizontal" && direction != "Vertical")
        throw std::invalid_argument("unknown gradient direction '" + direction + "'");
    g->direction = direction == "Vertical" ? GradientData::GradientDirection::Vertical
                                           : GradientData::GradientDirection::Horizontal;
    g->smoothGradient = j.value("smoothGradient", g->smoothGradient);
    g->gradientSpread = Engine::JsonNumber::Read<float>(j, "gradientSpread", g->gradientSpread);
    g->scrollSpeed = Engine::JsonNumber::Read<float>(j, "scrollSpeed", g->scrollSpeed);
    g->animated = j.value("animated", g->animated);
    g->animationSpeed = Engine::JsonNumber::Read<float>(j, "animationSpeed", g->animationSpeed);
    return g;
}

}  // namespace

TextData& TextData::Instance() {
    auto& instance = s_state.Get().instance;
    if (instance && !instance->IsDestroyed()) return *instance;
    instance = Engine::Resources::Read<TextData>(ResourcePath);
    // A blank asset stays in the slot just like a loaded one, so later calls do not try the
    // resource again while it lives.
    if (instance) instance->SetName("TextData");
    else instance = std::make_shared<TextData>();
    return *instance;
}

std::shared_ptr<Engine::Font> TextData::DefaultFont() {
    const std::string& own = Instance()._defaultFont;
    // Only std::invalid_argument leads to the fallback font; other exceptions reach the caller.
    try {
        return Engine::Font::GetBuiltinResource(own.empty() ? "Arial.ttf" : own);
    } catch (const std::invalid_argument&) {
        return Engine::Font::BuiltinFallback();
    }
}

void TextData::AddRuntimeQuad(const std::string& name, std::shared_ptr<const QuadData> quad) {
    // try_emplace leaves an existing entry alone. A null quad takes up its name like any other.
    s_state.Get().runtimeQuads.try_emplace(name, std::move(quad));
}

const std::map<std::string, std::shared_ptr<const QuadData>>& TextData::RuntimeQuads() {
    return s_state.Get().runtimeQuads;
}

std::shared_ptr<const ColorData> TextData::FindColor(const std::string& name) const { return FindByName(colors, name); }
std::shared_ptr<const GradientData> TextData::FindGradient(const std::string& name) const {
    return FindByName(gradients, name);
}
std::shared_ptr<const TextPreset> TextData::FindPreset(const std::string& name) const {
    return FindByName(presets, name);
}
std::shared_ptr<const QuadData> TextData::FindQuad(const std::string& name) const { return FindByName(quads, name); }

// Appends to the lists without clearing them, so a second call on the same object adds records
// behind the first ones, which lookups by name still prefer. An exception partway leaves the
// records read so far in place.
void TextData::FromJson(const nlohmann::json& json) {
    if (!json.is_object()) throw std::invalid_argument("expected an object of text style data");
    _defaultFont = json.value("defaultFont", std::string());
    for (const auto& j : json.value("colors", nlohmann::json::array())) {
        auto c = std::make_shared<ColorData>();
        c->name = j.value("name", c->name);
        // Uses the field's own conversion instead of ReadColor, because these channels are bytes
        // and ReadColor expects floats.
        if (auto it = j.find("color"); it != j.end()) it->get_to(c->color);
        colors.push_back(std::move(c));
    }
    for (const auto& j : json.value("gradients", nlohmann::json::array())) gradients.push_back(ReadGradientData(j));
    for (const auto& j : json.value("quads", nlohmann::json::array())) {
        auto q = std::make_shared<QuadData>();
        q->name = j.value("name", q->name);
        // A missing or null sprite is accepted without a message. A path that finds nothing is
        // logged, and the record is still added, so its name can be looked up.
        if (auto it = j.find("sprite"); it != j.end() && !it->is_null()) {
            const std::string path = it->get<std::string>();
            q->sprite = Engine::SpriteAtlasManager::GetSprite(path);
            // One missing icon should not cost the rest of the style data.
            if (!q->sprite) Engine::Debug::LogError("[TextData] The image '" + q->name + "' names no sprite '" + path + "'.");
        }
        q->isColored = j.value("isColored", q->isColored);
        if (auto it = j.find("size"); it != j.end()) it->get_to(q->size);
        if (auto it = j.find("offset"); it != j.end()) it->get_to(q->offset);
        q->advance = Engine::JsonNumber::Read<float>(j, "advance", q->advance);
        quads.push_back(std::move(q));
    }
    for (const auto& j : json.value("presets", nlohmann::json::array())) {
        auto p = std::make_shared<TextPreset>();
        p->name = j.value("name", p->name);
        p->scale = Engine::JsonNumber::Read<float>(j, "scale", p->scale);
        p->isGradient = j.value("isGradient", p->isGradient);
        if (auto it = j.find("gradient"); it != j.end()) {
            const std::string gradientName = it->get<std::string>();
            // Searches the gradients read above. Unlike a missing sprite, an unknown name throws
            // and ends the load.
            p->gradientData = FindGradient(gradientName);
            if (!p->gradientData) throw std::invalid_argument("preset '" + p->name + "' names no gradient '" + gradientName + "'");
        }
        p->color = ReadColor(j, "color", p->color);
        p->isShadow = j.value("isShadow", p->isShadow);
        // The flag and the record are independent: a preset can carry shadow values while isShadow
        // is false. Keys missing inside the object keep the defaults of ShadowData.
        if (auto it = j.find("shadow"); it != j.end()) {
            auto s = std::make_shared<ShadowData>();
            s->color = ReadColor(*it, "color", s->color);
            if (auto o = it->find("offset"); o != it->end()) o->get_to(s->offset);
            p->shadow = std::move(s);
        }
        p->isOutline = j.value("isOutline", p->isOutline);
        if (auto it = j.find("outline"); it != j.end()) {
            auto o = std::make_shared<OutlineData>();
            o->color = ReadColor(*it, "color", o->color);
            o->offset = Engine::JsonNumber::Read<float>(*it, "offset", o->offset);
            if (auto pos = it->find("position"); pos != it->end()) pos->get_to(o->position);
            p->outline = std::move(o);
        }
        presets.push_back(std::move(p));
    }
}

}  // namespace Brannock::UI
