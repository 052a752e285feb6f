#include "Engine/UI/LayoutRebuilder.h"

#include <algorithm>
#include <vector>

#include "Engine/Core/HostLocal.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Run.h"
#include "Engine/Scene/Behaviour.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/RectTransform.h"

namespace Engine {
namespace {

struct LayoutQueue {
    LayoutQueue() {
        if (IRun* host = IRun::Current())
            host->AddRunner(
                FramePhase::LateUpdate, [] { Process(); }, 900);
    }
    static void Process();
    std::vector<Ref<RectTransform>> pending;
};

HostLocal<LayoutQueue>& Queue() {
    static HostLocal<LayoutQueue> queue;
    return queue;
}

void LayoutQueue::Process() {
    // Rebuilds may mark again: those wait for the next frame.
    std::vector<Ref<RectTransform>> batch;
    batch.swap(Queue().Get().pending);
    for (auto& rect : batch)
        if (rect && rect->GetSceneObject()->ActiveInHierarchy()) LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
}

template <class T>
std::vector<T*> Taking(const SceneObject& object) {
    std::vector<T*> out;
    for (T* c : object.GetComponents<T>()) {
        auto* behaviour = dynamic_cast<Behaviour*>(c);
        if (!behaviour || behaviour->IsActiveAndEnabled()) out.push_back(c);
    }
    return out;
}

bool HasGroup(const SceneObject& object) { return !Taking<ILayoutGroup>(object).empty(); }

template <class F>
void ChildrenFirst(RectTransform& rect, const F& f) {
    Transform& t = *rect.GetTransform();
    for (int i = 0; i < t.ChildCount(); ++i) {
        SceneObject* child = t.GetChild(i)->GetSceneObject();
        if (!child->ActiveInHierarchy()) continue;
        if (auto* r = child->GetComponent<RectTransform>()) ChildrenFirst(*r, f);
    }
    f(*rect.GetSceneObject());
}

template <class F>
void ParentsFirst(RectTransform& rect, const F& f) {
    f(*rect.GetSceneObject());
    Transform& t = *rect.GetTransform();
    for (int i = 0; i < t.ChildCount(); ++i) {
        SceneObject* child = t.GetChild(i)->GetSceneObject();
        if (!child->ActiveInHierarchy()) continue;
        if (auto* r = child->GetComponent<RectTransform>()) ParentsFirst(*r, f);
    }
}

}  // namespace

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform& rect) {
    RectTransform* root = &rect;
    for (Transform* p = rect.GetTransform()->Parent(); p; p = p->Parent()) {
        auto* parentRect = p->GetSceneObject()->GetComponent<RectTransform>();
        if (!parentRect || !HasGroup(*p->GetSceneObject())) break;
        root = parentRect;
    }
    auto& pending = Queue().Get().pending;
    if (std::none_of(pending.begin(), pending.end(), [root](const Ref<RectTransform>& r) { return r.Get() == root; }))
        pending.emplace_back(root);
}

bool LayoutRebuilder::IsMarked(const RectTransform& rect) {
    const auto& pending = Queue().Get().pending;
    return std::any_of(pending.begin(), pending.end(), [&rect](const Ref<RectTransform>& r) { return r.Get() == &rect; });
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& rect) {
    ChildrenFirst(rect, [](SceneObject& o) {
        for (auto* e : Taking<ILayoutElement>(o)) e->CalculateLayoutInputHorizontal();
    });
    ParentsFirst(rect, [](SceneObject& o) {
        for (auto* c : Taking<ILayoutController>(o)) c->SetLayoutHorizontal();
    });
    ChildrenFirst(rect, [](SceneObject& o) {
        for (auto* e : Taking<ILayoutElement>(o)) e->CalculateLayoutInputVertical();
    });
    ParentsFirst(rect, [](SceneObject& o) {
        for (auto* c : Taking<ILayoutController>(o)) c->SetLayoutVertical();
    });
}

}  // namespace Engine
