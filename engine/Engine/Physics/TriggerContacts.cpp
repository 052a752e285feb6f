#include "Engine/Physics/TriggerContacts.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>

#include <glm/common.hpp>

#include "Engine/Core/CachedCast.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/ITriggerHandler.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"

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

bool BoundsTouch(const Box& a, const Box& b) {
    return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y &&
           a.min.z <= b.max.z && b.min.z <= a.max.z;
}

// The colliders under no body, in cells of the ground plane (x, z). A collider is listed in every
// cell its box covers; one that covers too many, or whose box is not a number, is kept aside and
// tested by every query. Cells share a fixed number of buckets by hash: colliders of another
// cell in the same bucket only cost a box test. Rebuilt in place, so that it allocates only
// when it grows.
class StillGrid {
public:
    struct Item {
        Collider* collider;
        Box bounds;
    };

    void Clear() { _items.clear(); }
    // The item's index, for Move.
    unsigned Add(Collider* collider, const Box& bounds) {
        _items.push_back({collider, bounds});
        return static_cast<unsigned>(_items.size() - 1);
    }

    // A listed item's new box, kept in place when it covers the same cells as before (a collider
    // that moves a little, or is shown again where it was). False when the grid must be rebuilt.
    bool Move(unsigned k, const Box& bounds) {
        Range before, after;
        const bool wasListed = RangeOf(_items[k].bounds, before, MaxItemCells);
        const bool listed = RangeOf(bounds, after, MaxItemCells);
        if (wasListed != listed) return false;
        if (listed && (before.x0 != after.x0 || before.z0 != after.z0 || before.x1 != after.x1 || before.z1 != after.z1))
            return false;
        _items[k].bounds = bounds;
        return true;
    }

    void Build() {
        _cell = CellSize();
        _start.assign(Buckets + 1, 0);
        _wide.clear();
        for (std::size_t k = 0; k < _items.size(); ++k) {
            Range r;
            if (!RangeOf(_items[k].bounds, r, MaxItemCells)) {
                _wide.push_back(static_cast<unsigned>(k));
                continue;
            }
            ForEachBucket(r, [&](unsigned bucket) { ++_start[bucket + 1]; });
        }
        for (std::size_t b = 0; b < Buckets; ++b) _start[b + 1] += _start[b];
        _listed.resize(_start[Buckets]);
        _fill.assign(_start.begin(), _start.end() - 1);
        for (std::size_t k = 0; k < _items.size(); ++k) {
            Range r;
            if (!RangeOf(_items[k].bounds, r, MaxItemCells)) continue;
            ForEachBucket(r, [&](unsigned bucket) { _listed[_fill[bucket]++] = static_cast<unsigned>(k); });
        }
        _seen.assign(_items.size(), 0);
        _stamp = 0;
    }

    // Calls f with each collider whose box touches the given one, once.
    template <class F>
    void Query(const Box& box, F&& f) {
        if (_items.empty()) return;
        Range r;
        if (!RangeOf(box, r, MaxQueryCells)) {
            for (const Item& item : _items)
                if (BoundsTouch(box, item.bounds)) f(item.collider);
            return;
        }
        if (++_stamp == 0) {
            std::fill(_seen.begin(), _seen.end(), 0u);
            _stamp = 1;
        }
        ForEachBucket(r, [&](unsigned bucket) {
            for (unsigned i = _start[bucket]; i < _start[bucket + 1]; ++i) {
                const unsigned k = _listed[i];
                if (_seen[k] == _stamp) continue;
                _seen[k] = _stamp;
                if (BoundsTouch(box, _items[k].bounds)) f(_items[k].collider);
            }
        });
        for (const unsigned k : _wide)
            if (BoundsTouch(box, _items[k].bounds)) f(_items[k].collider);
    }

private:
    static constexpr unsigned BucketBits = 10;
    static constexpr std::size_t Buckets = std::size_t{1} << BucketBits;
    static constexpr long MaxItemCells = 64;
    static constexpr long MaxQueryCells = 64;

    struct Range {
        int x0 = 0, z0 = 0, x1 = 0, z1 = 0;
    };

    // Twice the middle size of the colliders across, so that most cover one to four cells.
    float CellSize() {
        _sizes.clear();
        for (const Item& item : _items) {
            const float across = std::max(item.bounds.max.x - item.bounds.min.x, item.bounds.max.z - item.bounds.min.z);
            if (std::isfinite(across)) _sizes.push_back(across);
        }
        if (_sizes.empty()) return 1;
        auto middle = _sizes.begin() + static_cast<std::ptrdiff_t>(_sizes.size() / 2);
        std::nth_element(_sizes.begin(), middle, _sizes.end());
        return std::clamp(*middle * 2, 0.25f, 64.0f);
    }

    bool RangeOf(const Box& box, Range& r, long maxCells) const {
        constexpr float Limit = 1 << 20;
        const float x0 = std::floor(box.min.x / _cell), x1 = std::floor(box.max.x / _cell);
        const float z0 = std::floor(box.min.z / _cell), z1 = std::floor(box.max.z / _cell);
        // Also false for a box that is not a number.
        if (!(x0 >= -Limit && x1 <= Limit && z0 >= -Limit && z1 <= Limit && x0 <= x1 && z0 <= z1)) return false;
        r = {static_cast<int>(x0), static_cast<int>(z0), static_cast<int>(x1), static_cast<int>(z1)};
        return (static_cast<long>(r.x1) - r.x0 + 1) * (static_cast<long>(r.z1) - r.z0 + 1) <= maxCells;
    }

    template <class F>
    static void ForEachBucket(const Range& r, F&& f) {
        for (int x = r.x0; x <= r.x1; ++x)
            for (int z = r.z0; z <= r.z1; ++z)
                f((static_cast<std::uint32_t>(x) * 0x9E3779B1u ^ static_cast<std::uint32_t>(z) * 0x85EBCA77u) >>
                  (32 - BucketBits));
    }

    std::vector<Item> _items;
    std::vector<unsigned> _start, _fill, _listed, _wide, _seen;
    std::vector<float> _sizes;
    unsigned _stamp = 0;
    float _cell = 1;
};

// Reused by every step, so that a steady scene does not allocate.
struct Scratch {
    struct Moving {
        Collider* collider;
        Rigidbody* body;
        bool trigger;
    };
    struct Still {
        Collider* collider;
        // The collider's transform, beside it: the check of every still placement in each step
        // reads the transforms only.
        const Transform* transform;
        bool trigger;
    };
    std::vector<Moving> moving;
    // The colliders under no body as the grids hold them, with their placements' versions.
    std::vector<Still> stills;
    std::vector<unsigned> stillVersions;
    // Each still collider's index in its grid, and those whose placement changed this step.
    std::vector<unsigned> stillItems;
    std::vector<unsigned> movedStills;
    // What the sorting into moving and still ones was made from; while these stand it holds.
    unsigned long colliderChanges = 0;
    long bodyGeneration = -1;
    StillGrid triggers;
    StillGrid solids;
};
Scratch& Kept() {
    static Scratch scratch;
    return scratch;
}

long long KeyOf(const Collider& a, const Collider& b) {
    const long long x = a.GetInstanceID();
    const long long y = b.GetInstanceID();
    return x < y ? (x << 32) ^ (y & 0xffffffffLL) : (y << 32) ^ (x & 0xffffffffLL);
}

// Most components (transforms, colliders, views) are no handler, and a failed cross cast walks
// every base of the type: the cached cast makes that walk once per type.
ITriggerHandler* AsTriggerHandler(Component* component) { return CachedCast<ITriggerHandler>(component); }

}  // namespace

bool TriggerContacts::RefreshShape(Collider& c) {
    Collider::KeptShape& kept = c._shape;
    if (!kept.transform) kept.transform = c.GetTransform();
    const unsigned version = kept.transform->WorldVersion();
    if (!kept.stale && kept.worldVersion == version) return false;
    kept.shape = c.WorldShape();
    const Box box = ShapeBounds(kept.shape);
    kept.min = box.min;
    kept.max = box.max;
    kept.worldVersion = version;
    kept.stale = false;
    return true;
}

bool TriggerContacts::SortColliders() {
    Scratch& k = Kept();
    k.moving.clear();
    k.movedStills.clear();
    bool stillsChanged = false;
    std::size_t still = 0;
    for (Collider* c : Collider::All()) {
        if (c->_bodyGeneration != Rigidbody::Generation()) {
            Rigidbody* body = c->GetComponentInParent<Rigidbody>();
            c->_body = body && body->IsActiveAndEnabled() ? body : nullptr;
            c->_bodyGeneration = Rigidbody::Generation();
        }
        const bool moved = RefreshShape(*c);
        if (Rigidbody* body = c->_body.Get()) {
            k.moving.push_back({c, body, c->IsTrigger()});
            continue;
        }
        const Scratch::Still entry{c, c->_shape.transform, c->IsTrigger()};
        if (still == k.stills.size()) {
            k.stills.push_back(entry);
            stillsChanged = true;
        } else if (k.stills[still].collider != c || k.stills[still].trigger != entry.trigger) {
            k.stills[still] = entry;
            stillsChanged = true;
        } else {
            // The same collider, or a new one where a destroyed one was: its transform in any case.
            k.stills[still].transform = entry.transform;
            if (moved) k.movedStills.push_back(static_cast<unsigned>(still));
        }
        ++still;
    }
    if (still != k.stills.size()) {
        k.stills.resize(still);
        stillsChanged = true;
    }
    k.stillVersions.resize(still);
    for (std::size_t i = 0; i < still; ++i) k.stillVersions[i] = k.stills[i].collider->_shape.worldVersion;
    k.colliderChanges = Collider::s_changes;
    k.bodyGeneration = Rigidbody::Generation();
    return stillsChanged;
}

void TriggerContacts::FindContacts() {
    Scratch& k = Kept();
    bool stillsChanged = false;
    k.movedStills.clear();
    if (k.colliderChanges == Collider::s_changes && k.bodyGeneration == Rigidbody::Generation()) {
        // The same colliders, bodies and shapes as the last step: only placements may have moved.
        for (const Scratch::Moving& m : k.moving) RefreshShape(*m.collider);
        for (std::size_t i = 0; i < k.stills.size(); ++i) {
            const unsigned version = k.stills[i].transform->WorldVersion();
            if (version == k.stillVersions[i]) continue;
            RefreshShape(*k.stills[i].collider);
            k.stillVersions[i] = version;
            k.movedStills.push_back(static_cast<unsigned>(i));
        }
    } else {
        stillsChanged = SortColliders();
    }
    // The same still colliders: those that moved are moved in their grid, which is rebuilt only
    // when one of them leaves its cells. Contacts are sorted by their pair after, so the order in
    // which a grid lists its colliders does not reach them.
    if (!stillsChanged) {
        for (const unsigned i : k.movedStills) {
            const Scratch::Still& s = k.stills[i];
            if (!(s.trigger ? k.triggers : k.solids).Move(k.stillItems[i], {s.collider->_shape.min, s.collider->_shape.max})) {
                stillsChanged = true;
                break;
            }
        }
    }
    if (stillsChanged) {
        k.triggers.Clear();
        k.solids.Clear();
        k.stillItems.resize(k.stills.size());
        for (std::size_t i = 0; i < k.stills.size(); ++i) {
            const Scratch::Still& s = k.stills[i];
            k.stillItems[i] =
                (s.trigger ? k.triggers : k.solids).Add(s.collider, {s.collider->_shape.min, s.collider->_shape.max});
        }
        k.triggers.Build();
        k.solids.Build();
    }

    auto test = [](Collider* e, Collider* o) {
        const int layer = e->GetSceneObject()->Layer();
        if (Physics::GetIgnoreLayerCollision(layer, o->GetSceneObject()->Layer())) return;
        if (!ColliderShape::Overlap(e->_shape.shape, o->_shape.shape)) return;
        Collider* a = e;
        Collider* b = o;
        if (b->GetInstanceID() < a->GetInstanceID()) std::swap(a, b);
        s_current.push_back({Ref<Collider>(a), Ref<Collider>(b), KeyOf(*a, *b), a->_enabledSpan, b->_enabledSpan});
    };
    // A contact needs a trigger: a body's solid collider meets the triggers only.
    for (const Scratch::Moving& e : k.moving) {
        const Box box{e.collider->_shape.min, e.collider->_shape.max};
        k.triggers.Query(box, [&](Collider* o) { test(e.collider, o); });
        if (e.trigger) k.solids.Query(box, [&](Collider* o) { test(e.collider, o); });
    }
    // The bodies' colliders among themselves, swept along x: each meets those that start before
    // it ends. Boxes that are not numbers meet none, and sort to the end.
    auto startOf = [](const Scratch::Moving& m) {
        const float x = m.collider->_shape.min.x;
        return x == x ? x : std::numeric_limits<float>::infinity();
    };
    std::sort(k.moving.begin(), k.moving.end(),
              [&](const Scratch::Moving& a, const Scratch::Moving& b) { return startOf(a) < startOf(b); });
    const std::size_t n = k.moving.size();
    for (std::size_t i = 0; i < n; ++i) {
        const Scratch::Moving& e = k.moving[i];
        const Box box{e.collider->_shape.min, e.collider->_shape.max};
        for (std::size_t j = i + 1; j < n && startOf(k.moving[j]) <= box.max.x; ++j) {
            const Scratch::Moving& o = k.moving[j];
            if ((!e.trigger && !o.trigger) || o.body == e.body) continue;
            if (!BoundsTouch(box, {o.collider->_shape.min, o.collider->_shape.max})) continue;
            test(e.collider, o.collider);
        }
    }
}

void TriggerContacts::Update() {
    std::swap(s_previous, s_current);
    s_current.clear();
    FindContacts();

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
    Tell(*a, *b, call);
    if (contact.a && contact.b) Tell(*b, *a, call);
}

void TriggerContacts::Tell(Collider& self, Collider& other, Call call) {
    const Ref<Collider> otherRef(&other);
    SceneObject* object = self.GetSceneObject();
    const unsigned version = object->ComponentsVersion();
    if (!self._handlersBuilt || self._handlersVersion != version) {
        self._handlers.clear();
        for (int i = 0; i < object->ComponentCount(); ++i)
            if (auto* h = AsTriggerHandler(object->GetComponentAt(i))) self._handlers.push_back({i, h});
        self._handlersVersion = version;
        self._handlersBuilt = true;
    }
    auto send = [call, &other](ITriggerHandler* h) {
        switch (call) {
            case Call::Enter: h->OnTriggerEnter(other); break;
            case Call::Stay: h->OnTriggerStay(other); break;
            case Call::Exit: h->OnTriggerExit(other); break;
        }
    };
    // The kept list while the components stay as they were; a handler may add or remove
    // components (this collider too), and the rest go by index over the components as they are.
    int next = 0;
    for (std::size_t k = 0;; ++k) {
        if (object->ComponentsVersion() != version) break;
        if (k == self._handlers.size()) return;
        const Collider::Handler entry = self._handlers[k];
        // A handler may destroy either side; the rest of the handlers are not told then.
        if (!otherRef) return;
        send(entry.handler);
        next = entry.index + 1;
    }
    for (int i = next; i < object->ComponentCount(); ++i) {
        auto* h = AsTriggerHandler(object->GetComponentAt(i));
        if (!h) continue;
        if (!otherRef) return;
        send(h);
    }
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
