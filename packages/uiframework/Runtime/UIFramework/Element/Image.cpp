/*
 * Turns a sprite, a colour and layout settings into a mesh, and rebuilds it inside the setter that
 * changed them. Rebuild picks a generator by type, which fills the shared vertex builder; the
 * result goes to the mesh, the texture to the renderer's property block, and the stencil is
 * refreshed last. An image whose sprite has no texture yet joins a shared waiting list, and is
 * rebuilt when an atlas that can bind the sprite is registered. Enabling and disabling add the
 * image to that list and take it off.
 */
#include "UIFramework/Element/Image.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "Engine/Core/Debug.h"
#include "Engine/Core/HostLocal.h"
#include "Engine/Rendering/MeshFilter.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "Engine/Rendering/SpriteAtlasManager.h"
#include "Engine/Scene/Resources.h"
#include "Engine/Scene/TemplateReader.h"
#include "UIFramework/Utilities/Property.h"

namespace Brannock::UI {
namespace {

// The images waiting for their atlas, and the one subscription that rebuilds them when it comes.
struct TexturelessImages {
    std::vector<Engine::Ref<Image>> images;
    Engine::ScopedSubscription registered;
};

// The list is made on first use, so it does not depend on the start-up order of other statics.
TexturelessImages& Textureless() {
    static Engine::HostLocal<TexturelessImages> state;
    return state.Get();
}

void ForgetDestroyed(std::vector<Engine::Ref<Image>>& images) {
    // An empty reference is an image that was destroyed while it waited.
    std::erase_if(images, [](const Engine::Ref<Image>& i) { return !i; });
}

}  // namespace

Image::~Image() = default;

void Image::SetSprite(std::shared_ptr<Engine::Sprite> sprite) {
    // Property::Set reports whether the value changed, so setting the same sprite again does not
    // rebuild.
    if (Property::Set(_sprite, std::move(sprite))) Rebuild();
    // Runs even when the sprite is unchanged; TrackSprite itself returns early if the image need
    // not wait or is already listed.
    TrackSprite();
}

void Image::SetImageType(Type type) {
    if (Property::Set(_type, type)) Rebuild();
}

void Image::SetColor(const Engine::Color32& color) {
    if (Property::Set(_color, color)) Rebuild();
}

void Image::SetPreserveAspect(bool preserve) {
    if (Property::Set(_preserveAspect, preserve)) Rebuild();
}

void Image::SetUseSpriteMesh(bool use) {
    if (Property::Set(_useSpriteMesh, use)) Rebuild();
}

void Image::SetFlipX(bool flip) {
    if (Property::Set(_flipX, flip)) Rebuild();
}

void Image::SetFlipY(bool flip) {
    if (Property::Set(_flipY, flip)) Rebuild();
}

void Image::SetFillAmount(float amount) {
    // Clamped before the comparison, so 1.5 on an image already filled to 1 counts as no change
    // and costs no rebuild.
    if (Property::Set(_fillAmount, std::clamp(amount, 0.0f, 1.0f))) Rebuild();
}

void Image::SetFillAmountY(float amount) {
    if (Property::Set(_fillAmountY, std::clamp(amount, 0.0f, 1.0f))) Rebuild();
}

void Image::SetFillAmountVector(const glm::vec2& amounts) {
    _fillAmount = amounts.x;
    _fillAmountY = amounts.y;
    Rebuild();
}

void Image::SetFillOffset(const glm::vec2& offset) {
    _fillOffsetX = offset.x;
    _fillOffsetY = offset.y;
    Rebuild();
}

void Image::SetFillOffsetX(float offset) {
    _fillOffsetX = offset;
    Rebuild();
}

void Image::SetFillOffsetY(float offset) {
    _fillOffsetY = offset;
    Rebuild();
}

void Image::SetFillCenter(bool fill) {
    if (Property::Set(_fillCenter, fill)) Rebuild();
}

// The custom border as texture fractions: left, bottom, right, top. On a texture rect 100 wide, a
// left border of 10 and a right border of 20 give 0.1 and 0.8. Without a sprite the whole 0 to 1
// range is returned.
glm::vec4 Image::CustomInnerUV() const {
    if (!_sprite) return {0, 0, 1, 1};
    const glm::vec2 size = _sprite->TextureRect().Size();
    return {_customBorder.x / size.x, _customBorder.y / size.y, 1 - _customBorder.z / size.x,
            1 - _customBorder.w / size.y};
}

// Relative to 100 pixels per unit: a sprite of 200 gives 2, and no sprite gives 1.
float Image::PixelsPerUnit() const { return _sprite ? _sprite->PixelsPerUnit() / 100.0f : 1.0f; }

bool Image::HasBorder() const { return _sprite && _sprite->Border() != glm::vec4(0); }

std::shared_ptr<Engine::Texture> Image::Texture() const {
    // The white texture lets an image without a sprite show its plain colour. A sprite still
    // waiting for its atlas returns null here.
    return _sprite ? _sprite->Texture() : Engine::Texture::WhiteTexture();
}

const std::shared_ptr<Engine::Material>& Image::Material() {
    // The default is fetched on first read and then kept as this image's material.
    if (!_material) _material = DefaultMaterial();
    return _material;
}

// Puts the material on the renderer and also offers it as the default, from which the stencil
// works. The base refuses it as default if it lacks the stencil properties, though the renderer
// still gets it.
void Image::SetMaterial(std::shared_ptr<Engine::Material> material) {
    _material = std::move(material);
    if (Engine::MeshRenderer* r = InternalMeshRenderer()) r->SetSharedMaterial(_material);
    GraphicsObject::SetDefaultMaterial(_material);
}

std::shared_ptr<Engine::Material> Image::DefaultMaterial() {
    // The qualified call matters: an unqualified one would dispatch back to this override and
    // recurse without end.
    auto material = GraphicsObject::DefaultMaterial();
    if (!material) {
        GraphicsObject::SetDefaultMaterial(Engine::Resources::Load<Engine::Material>(DefaultMaterialPath));
        // Read again instead of reusing the loaded material, since the base may have refused it;
        // the result can then still be null.
        material = GraphicsObject::DefaultMaterial();
    }
    return material;
}

int Image::SortingOrder() const {
    // Looked up directly because InternalMeshRenderer stores what it finds and cannot be called
    // from a const method.
    const Engine::MeshRenderer* r = GetComponent<Engine::MeshRenderer>();
    return r ? r->SortingOrder() : 0;
}

void Image::SetSortingOrder(int order) {
    if (Engine::MeshRenderer* r = InternalMeshRenderer()) r->SetSortingOrder(order);
}

std::string Image::SortingLayerName() const {
    const Engine::MeshRenderer* r = GetComponent<Engine::MeshRenderer>();
    return r ? r->SortingLayerName() : std::string();
}

void Image::SetSortingLayerName(const std::string& name) {
    // An empty name leaves the current layer as it is.
    if (name.empty()) return;
    if (Engine::MeshRenderer* r = InternalMeshRenderer()) r->SetSortingLayerName(name);
}

glm::vec2 Image::NativeSize() { return _sprite ? _sprite->Rect().Size() : Size(); }

void Image::SetNativeSize() {
    // Without a sprite NativeSize is the current size, so there is nothing to apply.
    if (_sprite) SetSize(NativeSize());
}

// The order matters: the generator fills the vertex builder, the builder fills the mesh, and the
// filter then receives it. The texture travels in the property block, so changing the sprite does
// not write to the material.
void Image::Rebuild() {
    if (!_sprite) {
        GenerateBlank();
    } else {
        switch (_type) {
            case Type::Simple:
                GenerateSimple();
                break;
            case Type::Sliced:
                GenerateSliced();
                break;
            case Type::SlicedFilled:
                GenerateSlicedFilled();
                break;
            case Type::Tiled:
                GenerateTiled();
                break;
            case Type::Filled:
                GenerateFilled();
                break;
            default:
                // Reached by a value outside the enum, which a cast or a field read could bring
                // in. It is thrown before the mesh is touched, so the former shape stays.
                throw std::out_of_range("Image type " + std::to_string(static_cast<int32_t>(_type)) +
                                        " has no mesh layout");
        }
    }
    _runtime.vertexBuilder.FillMesh(*Mesh());
    ShowMesh();
    _materialPropertyBlock.SetTexture(MainTexProperty, Texture());
    if (Engine::MeshRenderer* r = MeshRenderer()) r->SetPropertyBlock(_materialPropertyBlock);
    // Comes last and skips images that are always visible.
    UpdateStencil();
}

// Returns left, bottom, right and top edges relative to the pivot. It starts from the rect's size,
// enlarges it for a border frame, shrinks one side to keep the aspect, and finally trims the
// sprite's padding.
glm::vec4 Image::DrawingDimensions(bool preserveAspect) {
    glm::vec2 size = Size();
    glm::vec2 pivot = Pivot();
    glm::vec4 padding(0);
    // Without a sprite the rect's own size stands in, so the aspect already fits and the padding
    // is zero.
    glm::vec2 spriteSize = size;
    if (_sprite) {
        padding = _sprite->Padding();
        spriteSize = _sprite->Rect().Size();
    }
    const float sw = spriteSize.x, sh = spriteSize.y;
    if (_inBorderFrame && _sprite && _type == Type::Simple) {
        // The sprite's inner area covers the rect and its borders reach outside.
        const glm::vec4 b = _useCustomBorder ? _customBorder : _sprite->Border();
        // A sprite 50 wide with borders of 10 on both sides has an inner width of 30; on a rect
        // 100 wide the quad grows to 100 * 50 / 30, about 166.7. With a centred pivot it starts at
        // about -83.3, and its left border of 33.3 ends at -50, the rect's edge.
        size.x = size.x * sw / (sw - b.x - b.z);
        size.y = size.y * sh / (sh - b.y - b.w);
        pivot.x = pivot.x * (b.x + sw - b.z) / sw;
        pivot.y = pivot.y * (b.y + sh - b.w) / sh;
    }
    float x = -pivot.x * size.x;
    float y = -pivot.y * size.y;
    float w = size.x, h = size.y;
    // The sum of squares is zero only for an empty sprite size, which has no ratio to keep.
    if (preserveAspect && sw * sw + sh * sh > 0) {
        const float ratio = sw / sh;
        // The sprite is relatively wider than the area, so the width stays and the height shrinks.
        // A 200 by 100 sprite on a 100 by 100 rect with a centred pivot gets height 50, and y
        // moves from -50 to -25. The other branch does the same with the axes exchanged.
        if (ratio > w / h) {
            const float fitted = w / ratio;
            y += (h - fitted) * pivot.y;
            h = fitted;
        } else {
            const float fitted = ratio * h;
            x += (w - fitted) * pivot.x;
            w = fitted;
        }
    }
    // Padding as fractions of the sprite's size: 10 on the left and 20 on the right of a sprite
    // 100 wide draw from 0.1 to 0.8 of the area.
    float uMin = padding.x / sw, uMax = (sw - padding.z) / sw;
    float vMin = padding.y / sh, vMax = (sh - padding.w) / sh;
    if (_flipX) std::swap(uMin, uMax);
    if (_flipY) std::swap(vMin, vMax);
    return {x + w * uMin, y + h * vMin, x + w * uMax, y + h * vMax};
}

// Covers the rect with two triangles, wound clockwise from the lower left corner.
void Image::GenerateBlank() {
    const Engine::Rect r = Rect();
    auto& vb = _runtime.vertexBuilder;
    vb.Clear();
    vb.AddVert({r.XMin(), r.YMin(), 0}, _color, {0, 0});
    vb.AddVert({r.XMin(), r.YMax(), 0}, _color, {0, 1});
    vb.AddVert({r.XMax(), r.YMax(), 0}, _color, {1, 1});
    vb.AddVert({r.XMax(), r.YMin(), 0}, _color, {1, 0});
    vb.AddTriangle(0, 1, 2);
    vb.AddTriangle(2, 3, 0);
}

void Image::GenerateSimple() {
    if (_useSpriteMesh) {
        GenerateSpriteMesh();
    } else {
        GenerateSimpleQuad();
    }
}

void Image::GenerateSimpleQuad() {
    const glm::vec4 d = DrawingDimensions(_preserveAspect);
    const glm::vec4 o = _sprite ? _sprite->OuterUV() : glm::vec4(0, 0, 1, 1);
    auto& vb = _runtime.vertexBuilder;
    vb.Clear();
    // Flips act through the exchanged edges of d; the texture corners stay as they are.
    vb.AddVert({d.x, d.y, 0}, _color, {o.x, o.y});
    vb.AddVert({d.x, d.w, 0}, _color, {o.x, o.w});
    vb.AddVert({d.z, d.w, 0}, _color, {o.z, o.w});
    vb.AddVert({d.z, d.y, 0}, _color, {o.z, o.y});
    vb.AddTriangle(0, 1, 2);
    vb.AddTriangle(2, 3, 0);
}

// Stretches the sprite's own outline over the rect instead of drawing a quad. Vertices are divided
// by the sprite's full extent, scaled to the drawn size, mirrored for flips and then shifted from
// the sprite's pivot to the rect's.
void Image::GenerateSpriteMesh() {
    const glm::vec2 spriteSize = _sprite->Rect().Size();
    // The sprite's pivot is in pixels; dividing by its size makes it a 0 to 1 fraction comparable
    // with the rect's pivot.
    const glm::vec2 spritePivot = _sprite->Pivot() / spriteSize;
    glm::vec2 size = Size();
    const glm::vec2 pivot = Pivot();
    if (_preserveAspect && spriteSize.x * spriteSize.x + spriteSize.y * spriteSize.y > 0) {
        const float ratio = spriteSize.x / spriteSize.y;
        if (ratio > size.x / size.y) {
            size.y = size.x / ratio;
        } else {
            size.x = ratio * size.y;
        }
    }
    // For a width of 200, a rect pivot of 0 and a sprite pivot of 0.5, the offset is -100.
    // Subtracting it moves a mesh spanning -100 to 100 to 0 to 200.
    const glm::vec2 offset = size * (pivot - spritePivot);
    const glm::vec3 extents = _sprite->Bounds().extents;
    const float sx = _flipX ? -1.0f : 1.0f;
    const float sy = _flipY ? -1.0f : 1.0f;
    const auto& vertices = _sprite->Vertices();
    const auto& uvs = _sprite->UV();
    auto& vb = _runtime.vertexBuilder;
    vb.Clear();
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const glm::vec2& v = vertices[i];
        // Extents are half sizes, hence the factor 2: a vertex at 0.5 with extent 0.5 and width
        // 200 lands at 100 before the offset.
        vb.AddVert({sx * size.x * v.x / (2 * extents.x) - offset.x, sy * size.y * v.y / (2 * extents.y) - offset.y, 0},
                   _color, uvs[i]);
    }
    const auto& triangles = _sprite->Triangles();
    // The bound i + 2 drops an incomplete last triangle instead of reading past the end.
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) vb.AddTriangle(triangles[i], triangles[i + 1], triangles[i + 2]);
}

std::vector<Engine::Ref<Image>> Image::TrackedTexturelessImages() {
    auto& images = Textureless().images;
    ForgetDestroyed(images);
    // Returned as a copy, so a caller may walk it while images join or leave.
    return images;
}

void Image::TrackSprite() {
    // There is nothing to wait for without a sprite or with a texture present, and the tracked
    // flag keeps an image from being listed twice.
    if (!_sprite || _sprite->Texture() || _runtime.tracked) return;
    auto& state = Textureless();
    // The first waiting image makes the subscription, and later ones reuse it while it is active.
    if (!state.registered.IsActive()) {
        state.registered = Engine::SpriteAtlasManager::atlasRegistered.Subscribe(&Image::RebuildImage);
    }
    ForgetDestroyed(state.images);
    state.images.emplace_back(this);
    _runtime.tracked = true;
}

void Image::Untrack() {
    if (!_runtime.tracked) return;
    auto& images = Textureless().images;
    // Removes this image and, in the same pass, any destroyed ones.
    std::erase_if(images, [this](const Engine::Ref<Image>& i) { return !i || i.Get() == this; });
    _runtime.tracked = false;
}

// Runs when an atlas is registered. It walks the list from the end, so erasing an entry does not
// shift those still to be visited. Images whose sprite the atlas cannot bind keep waiting.
void Image::RebuildImage(const Engine::SpriteAtlas& atlas) {
    auto& images = Textureless().images;
    for (std::size_t k = images.size(); k-- > 0;) {
        if (k >= images.size()) continue;  // a rebuild may have changed the list
        Image* image = images[k].Get();
        if (!image) {
            images.erase(images.begin() + static_cast<std::ptrdiff_t>(k));
            continue;
        }
        if (!image->_sprite || !atlas.CanBindTo(*image->_sprite)) continue;
        // Taken off the list with its flag cleared before the rebuild, so the two agree even if
        // the rebuild throws.
        images.erase(images.begin() + static_cast<std::ptrdiff_t>(k));
        image->_runtime.tracked = false;
        try {
            image->Rebuild();
        } catch (const std::exception& e) {
            // Logged and not passed on, so one failing image does not keep the others from being
            // rebuilt.
            Engine::Debug::LogException(e, image);
        }
    }
}

// Writes the members directly and does not rebuild; validation builds the mesh from them later.
void Image::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    GraphicsObject::ReadFields(fields, reader);
    Engine::SpriteAtlasManager::ReadSprite(fields, "_sprite", reader, _sprite);
    if (auto it = fields.find("_material"); it != fields.end() && it->is_string()) {
        if (auto material = Engine::Resources::Load<Engine::Material>(it->get<std::string>())) {
            _material = std::move(material);
        } else {
            // A missing material is reported and the one held before stays.
            reader.LogError("the material '" + it->get<std::string>() + "' is missing");
        }
    }
    reader.Read(fields, "_type", _type);
    reader.Read(fields, "_flipX", _flipX);
    reader.Read(fields, "_flipY", _flipY);
    reader.Read(fields, "_useSpriteMesh", _useSpriteMesh);
    reader.Read(fields, "_preserveAspect", _preserveAspect);
    reader.Read(fields, "_inBorderFrame", _inBorderFrame);
    reader.Read(fields, "_fillMethod", _fillMethod);
    reader.Read(fields, "_fillOrigin", _fillOrigin);
    reader.Read(fields, "_fillCenter", _fillCenter);
    reader.Read(fields, "_fillClockwise", _fillClockwise);
    // Template values bypass the setters, so the 0 to 1 range is enforced here as well.
    if (reader.Read(fields, "_fillAmount", _fillAmount)) _fillAmount = std::clamp(_fillAmount, 0.0f, 1.0f);
    if (reader.Read(fields, "_fillAmountY", _fillAmountY)) _fillAmountY = std::clamp(_fillAmountY, 0.0f, 1.0f);
    reader.Read(fields, "_fillOffsetX", _fillOffsetX);
    reader.Read(fields, "_fillOffsetY", _fillOffsetY);
    if (reader.Read(fields, "_pixelsPerUnitMultiplier", _pixelsPerUnitMultiplier))
        _pixelsPerUnitMultiplier = std::max(_pixelsPerUnitMultiplier, 0.01f);
    reader.Read(fields, "_useCustomBorder", _useCustomBorder);
    reader.Read(fields, "_customBorder", _customBorder);
    reader.Read(fields, "_fillDirection", _fillDirection);
}

void Image::OnEnable() {
    // The base then rebuilds, which picks up a texture that arrived while the image was disabled
    // and off the list.
    TrackSprite();
    if (Engine::MeshRenderer* r = InternalMeshRenderer()) r->SetEnabled(true);
    GraphicsObject::OnEnable();
}

void Image::OnDisable() {
    // The stencil is cleared first, then the image stops waiting for an atlas, and its renderer is
    // switched off last.
    GraphicsObject::OnDisable();
    Untrack();
    if (Engine::MeshRenderer* r = InternalMeshRenderer()) r->SetEnabled(false);
}

void Image::OnDestroy() {
    GraphicsObject::OnDestroy();
    // Does nothing if OnDisable has already taken the image off the list.
    Untrack();
}

void Image::OnTransformParentChanged() {
    GraphicsObject::OnTransformParentChanged();
    // The old group is left before the new one is looked up and joined, even if both turn out to
    // be the same.
    if (IImageGroup* old = Group()) old->Leave(*this);
    IImageGroup* group = GetComponentInParent<IImageGroup>();
    // A cast across from the interface to the component behind it; it gives null when no group was
    // found.
    _runtime.group = dynamic_cast<Engine::Component*>(group);
    if (group) group->Join(*this);
}

void Image::OnObjectValidate() {
    GraphicsObject::OnObjectValidate();
    // Must follow the base call. SetMaterial puts the plain material on the renderer, and the
    // Rebuild after it ends with a stencil update that works from the new default.
    if (!_material) SetMaterial(DefaultMaterial());
    Rebuild();
}

}  // namespace Brannock::UI
