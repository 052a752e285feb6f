#include "Engine/Physics/TriggerContacts.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <typeinfo>
#include <unordered_map>

#include <glm/common.hpp>

#include "Engine/Physics/Collider.h"
#include "Engine/Physics/ITriggerHandler.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Scene/SceneObject.h"

namespace Engine {
namespace {

struct Box {
    glm::vec3 min;
    glm::vec3 max;
};

Box ShapeBounds(const ColliderShape& s) {
    if (s.kind == ColliderShape::Kind::Capsule)
        return {glm::min(s.a, s.b) - glm::vec3(s.radius), glm::max(s.a, s.b) + glm::vec3(s.radius)};
    const glm::vec3 extent =
        glm::abs(s.axes[0]) * s.half.x + glm::abs(s.axes[1]) * s.half.y + glm::abs(s.axes[2]) * s.half.z;
    return {s.centre - extent, s.centre + extent};
}

struct Entry {
    Collider* collider;
    Rigidbody* body;
    Box bounds;
    ColliderShape shape;
    int layer;
    bool trigger;
};

// Reused by every step, so that a steady scene does not allocate.
std::vector<Entry>& Entries() {
    static std::vector<Entry> entries;
    return entries;
}
bool BoundsTouch(const Box& a, const Box& b) {
    return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y &&
           a.min.z <= b.max.z && b.min.z <= a.max.z;
}

long long KeyOf(const Collider& a, const Collider& b) {
    const long long x = a.GetInstanceID();
    const long long y = b.GetInstanceID();
    return x < y ? (x << 32) ^ (y & 0xffffffffLL) : (y << 32) ^ (x & 0xffffffffLL);
}

// A cross cast fails for most components (transforms, colliders, views) and costs a walk of the
// type's bases with a name compare at each. In every object of one most-derived type the handler
// sits at the same offset from the component, so the cast runs once per type.
ITriggerHandler* AsTriggerHandler(Component* component) {
    if (!component) return nullptr;
    constexpr std::ptrdiff_t NotAHandler = PTRDIFF_MIN;
    // By the type's own record: a hash of its name would cost what the cast does.
    static std::unordered_map<const std::type_info*, std::ptrdiff_t> offsets;
    const std::type_info* type = &typeid(*component);
    auto found = offsets.find(type);
    if (found == offsets.end()) {
        auto* handler = dynamic_cast<ITriggerHandler*>(component);
        const std::ptrdiff_t offset =
            handler ? reinterpret_cast<char*>(handler) - reinterpret_cast<char*>(component) : NotAHandler;
        found = offsets.emplace(type, offset).first;
    }
    if (found->second == NotAHandler) return nullptr;
    return reinterpret_cast<ITriggerHandler*>(reinterpret_cast<char*>(component) + found->second);
}

}  // namespace

void TriggerContacts::Update() {
    auto& entries = Entries();
    entries.clear();
    for (Collider* c : Collider::All()) {
        if (c->_bodyGeneration != Rigidbody::Generation()) {
            Rigidbody* body = c->GetComponentInParent<Rigidbody>();
            c->_body = body && body->IsActiveAndEnabled() ? body : nullptr;
            c->_bodyGeneration = Rigidbody::Generation();
        }
        const ColliderShape shape = c->WorldShape();
        entries.push_back({c, c->_body.Get(), ShapeBounds(shape), shape, c->GetSceneObject()->Layer(), c->IsTrigger()});
    }

    std::swap(s_previous, s_current);
    s_current.clear();
    // A contact needs a trigger: a body's solid collider is tested against the triggers only. The
    // bounds sit apart from the shapes, so that the walk over them stays in few cache lines.
    static std::vector<std::size_t> everyone, triggers;
    static std::vector<Box> bounds;
    everyone.clear();
    triggers.clear();
    bounds.clear();
    const std::size_t n = entries.size();
    for (std::size_t j = 0; j < n; ++j) {
        everyone.push_back(j);
        if (entries[j].trigger) triggers.push_back(j);
        bounds.push_back(entries[j].bounds);
    }
    for (std::size_t i = 0; i < n; ++i) {
        const Entry& e = entries[i];
        if (!e.body) continue;
        for (const std::size_t j : e.trigger ? everyone : triggers) {
            if (!BoundsTouch(e.bounds, bounds[j])) continue;
            const Entry& o = entries[j];
            // A pair of two bodies is taken from the first of them.
            if (j == i || (o.body && j < i) || o.body == e.body) continue;
            if (Physics::GetIgnoreLayerCollision(e.layer, o.layer)) continue;
            if (!ColliderShape::Overlap(e.shape, o.shape)) continue;
            Collider* a = e.collider;
            Collider* b = o.collider;
            if (b->GetInstanceID() < a->GetInstanceID()) std::swap(a, b);
            s_current.push_back({Ref<Collider>(a), Ref<Collider>(b), KeyOf(*a, *b), a->_enabledSpan, b->_enabledSpan});
        }
    }

    // Both lists by key, so that the two compare in one merge; calls go out in that order.
    auto byKey = [](const Contact& x, const Contact& y) { return x.key < y.key; };
    std::sort(s_current.begin(), s_current.end(), byKey);
    static std::vector<std::pair<const Contact*, Call>> calls;
    calls.clear();
    auto prev = s_previous.begin();
    for (const Contact& c : s_current) {
        while (prev != s_previous.end() && prev->key < c.key) calls.push_back({&*prev++, Call::Exit});
        if (prev != s_previous.end() && prev->key == c.key) {
            // Disabled and enabled again since: a new contact, the old one ended silently.
            calls.push_back({&c, prev->Current() ? Call::Stay : Call::Enter});
            ++prev;
        } else {
            calls.push_back({&c, Call::Enter});
        }
    }
    for (; prev != s_previous.end(); ++prev) calls.push_back({&*prev, Call::Exit});
    for (const auto& [contact, call] : calls) Dispatch(*contact, call);
}

void TriggerContacts::Dispatch(const Contact& contact, Call call) {
    Collider* a = contact.a.Get();
    Collider* b = contact.b.Get();
    // A destroyed or disabled collider ends its contacts silently.
    if (!a || !b) return;
    if (call == Call::Exit && (!a->IsActiveAndEnabled() || !b->IsActiveAndEnabled() || !contact.Current())) return;
    auto tell = [call](Collider& self, Collider& other) {
        const Ref<Collider> otherRef(&other);
        SceneObject* object = self.GetSceneObject();
        // By index, without a list: a handler may add or remove components.
        for (int i = 0; i < object->ComponentCount(); ++i) {
            auto* h = AsTriggerHandler(object->GetComponentAt(i));
            if (!h) continue;
            // A handler may destroy either side; the rest of the handlers are not told then.
            if (!otherRef) return;
            switch (call) {
                case Call::Enter: h->OnTriggerEnter(other); break;
                case Call::Stay: h->OnTriggerStay(other); break;
                case Call::Exit: h->OnTriggerExit(other); break;
            }
        }
    };
    tell(*a, *b);
    if (contact.a && contact.b) tell(*b, *a);
}

bool TriggerContacts::Contact::Current() const {
    const Collider* x = a.Get();
    const Collider* y = b.Get();
    return x && y && x->_enabledSpan == spanA && y->_enabledSpan == spanB;
}

void TriggerContacts::Reset() {
    s_current.clear();
    s_previous.clear();
}

}  // namespace Engine
