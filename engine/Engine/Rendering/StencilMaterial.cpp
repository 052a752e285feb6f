/*
 * Keeps a list of stencil variants, searched by a plain walk, in which an entry ties a base
 * material and its settings to the variant made for them and a use count. Add resolves the base,
 * then reuses a matching entry or makes one; Remove takes back one use. Each Add therefore needs
 * one Remove, or the entry stays in the list. The list holds variants strongly and bases weakly,
 * so it does not keep a base alive.
 */
#include "Engine/Rendering/StencilMaterial.h"

#include <string>
#include <vector>

#include "Engine/Core/HostLocal.h"

namespace Engine {
namespace {

struct Settings {
    int stencilId;
    StencilOp operation;
    CompareFunction compareFunction;
    ColorWriteMask colorWriteMask;
    int readMask;
    int writeMask;
    bool operator==(const Settings&) const = default;
};

struct Entry {
    // Weak, and compared by owner: a base freed and another made at its address is not the same.
    std::weak_ptr<Material> base;
    Settings settings;
    std::shared_ptr<Material> variant;
    int count = 0;
};

// Two pointers share an owner when neither orders before the other. This works on an expired
// pointer without locking it.
bool SameOwner(const std::weak_ptr<Material>& a, const std::shared_ptr<Material>& b) {
    return !a.owner_before(b) && !b.owner_before(a);
}

std::vector<Entry>& Entries() {
    static HostLocal<std::vector<Entry>> entries;
    return entries.Get();
}

// The pointer goes into the list itself, so it is good only until an entry is added or removed.
Entry* FindVariant(const Material* variant) {
    for (auto& e : Entries()) {
        if (e.variant.get() == variant) return &e;
    }
    return nullptr;
}

}  // namespace

std::shared_ptr<Material> StencilMaterial::Add(const std::shared_ptr<Material>& base, int stencilId,
                                               StencilOp operation, CompareFunction compareFunction,
                                               ColorWriteMask colorWriteMask, int readMask, int writeMask) {
    if (!base) return nullptr;
    std::shared_ptr<Material> root = base;
    // Without this step a variant offered as base would get a variant of its own, and re-asking
    // would pile copies on copies. When the original material is already gone, the variant itself
    // serves as the root.
    if (const Entry* made = FindVariant(base.get())) {
        if (auto original = made->base.lock()) root = std::move(original);
    }
    const Settings settings{stencilId, operation, compareFunction, colorWriteMask, readMask, writeMask};
    auto& entries = Entries();
    for (auto& e : entries) {
        // Asking twice with one base and stencil id 1 gives the same variant with a count of 2;
        // asking with id 2 makes a second entry.
        if (e.settings == settings && SameOwner(e.base, root)) {
            ++e.count;
            return e.variant;
        }
    }
    auto variant = std::make_shared<Material>(*root);
    variant->SetName("Stencil Id:" + std::to_string(stencilId) + ", Op:" + std::to_string(static_cast<int>(operation)) +
                     ", Comp:" + std::to_string(static_cast<int>(compareFunction)) +
                     ", WriteMask:" + std::to_string(writeMask) + ", ReadMask:" + std::to_string(readMask) +
                     ", ColorMask:" + std::to_string(static_cast<int>(colorWriteMask)) + " (" + root->Name() + ")");
    variant->SetInt("_Stencil", stencilId);
    variant->SetInt("_StencilOp", static_cast<int>(operation));
    variant->SetInt("_StencilComp", static_cast<int>(compareFunction));
    variant->SetInt("_StencilReadMask", readMask);
    variant->SetInt("_StencilWriteMask", writeMask);
    variant->SetInt("_ColorMask", static_cast<int>(colorWriteMask));
    // The count starts at 1 for this caller.
    entries.push_back({root, settings, variant, 1});
    return variant;
}

void StencilMaterial::Remove(const std::shared_ptr<Material>& variant) {
    if (!variant) return;
    auto& entries = Entries();
    for (auto it = entries.begin(); it != entries.end(); ++it) {
        if (it->variant == variant) {
            // Erasing drops only the cache's own reference, so a variant still held elsewhere
            // lives on, though a later Add with the same settings makes a new one. The iterator is
            // dead after the erase, hence the return.
            if (--it->count == 0) entries.erase(it);
            return;
        }
    }
}

int StencilMaterial::UseCount(const Material* variant) {
    const Entry* e = variant ? FindVariant(variant) : nullptr;
    return e ? e->count : 0;
}

}  // namespace Engine
