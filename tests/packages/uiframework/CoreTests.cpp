/*
 * Tests the framework's helpers below the controls: object and collection pools, an observable
 * list, a growing ring queue, change-detecting setters, anchor and rectangle maths, and type
 * descriptions with attributes. Most tests build one plain object, call it in a fixed order and
 * check its state after each step, so their lines can't be reordered freely. The queue tests pay
 * special attention to growth, wrap-around and changes during a walk. The rectangle test needs a
 * booted host, because it works on real scene objects.
 */
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Testing/TestHost.h"
#include "UIFramework/Attribute/AttributeHelper.h"
#include "UIFramework/Attribute/EnumFlagAttribute.h"
#include "UIFramework/Attribute/LayerAttribute.h"
#include "UIFramework/Attribute/TypeExtensions.h"
#include "UIFramework/Core/HashSetPool.h"
#include "UIFramework/Core/ListPool.h"
#include "UIFramework/Core/ObjectPool.h"
#include "UIFramework/Core/ObservableList.h"
#include "UIFramework/Core/ViewsQueue.h"
#include "UIFramework/Utilities/Anchors.h"
#include "UIFramework/Utilities/Property.h"
#include "UIFramework/Utilities/RectExtensions.h"
#include "UiFixture.h"

namespace UiTests {
namespace {

struct Thing {
    int value = 0;
};

TEST(ObjectPoolTest, CountsWhatItMadeAndWhatWaits) {
    Engine::TestHost host;
    int received = 0;
    // The first callback runs when an object is handed out, the second when it is returned.
    UI::ObjectPool<Thing> pool([&](Thing&) { ++received; }, [](Thing& t) { t.value = 0; });
    // A pool can be found in the shared list as soon as it is built, without a separate
    // registration.
    EXPECT_NE(std::find(UI::ObjectPoolBase::Pools().begin(), UI::ObjectPoolBase::Pools().end(), &pool),
              UI::ObjectPoolBase::Pools().end());
    Thing* a = pool.Get();
    // Leaves a mark for the release callback to clear. The 0 is checked before the next Get, which
    // shows that the reset happens on return and not on reuse.
    a->value = 5;
    EXPECT_EQ(pool.CountAll(), 1);
    EXPECT_EQ(pool.CountInactive(), 0);
    EXPECT_EQ(pool.CountActive(), 1);
    pool.Release(a);
    EXPECT_EQ(pool.CountInactive(), 1);
    EXPECT_EQ(pool.CountActive(), 0);
    EXPECT_EQ(a->value, 0);
    EXPECT_EQ(pool.Get(), a);  // reused, not made again
    EXPECT_EQ(pool.CountAll(), 1);
    // Handing out counts both times, for the new object and for the reused one.
    EXPECT_EQ(received, 2);

    // Null is ignored without a log entry, unlike the double release below.
    pool.Release(nullptr);
    EXPECT_TRUE(host.Log().empty());
    pool.Release(a);
    // The second release is logged and adds nothing to the pool. Otherwise the two Gets below
    // would give the same object to two owners.
    pool.Release(a);
    EXPECT_EQ(host.CountLog("Internal error. Trying to destroy object that is already released to pool."), 1);
    // The twice-released object is handed out once only.
    Thing* b = pool.Get();
    Thing* c = pool.Get();
    EXPECT_EQ(b, a);
    EXPECT_NE(c, a);
}

TEST(CollectionPoolTest, ReleasedCollectionsComeBackEmpty) {
    auto* list = UI::ListPool<int>::Get();
    // Filled so that the check after the next Get proves that releasing or getting it clears the
    // contents.
    list->assign({1, 2, 3});
    UI::ListPool<int>::Release(list);
    auto* again = UI::ListPool<int>::Get();
    // The same address shows that the list was reused. A caller must therefore not keep a pointer
    // after releasing it.
    EXPECT_EQ(again, list);
    EXPECT_TRUE(again->empty());
    UI::ListPool<int>::Release(again);

    auto* set = UI::HashSetPool<int>::Get();
    set->Add(3);
    set->Add(1);
    EXPECT_FALSE(set->Add(3));
    // The set keeps the order of insertion, 3 before 1, and the refused duplicate neither moves
    // nor repeats an entry.
    EXPECT_EQ(std::vector<int>(set->begin(), set->end()), (std::vector<int>{3, 1}));
    UI::HashSetPool<int>::Release(set);
    EXPECT_TRUE(UI::HashSetPool<int>::Get()->Empty());
}

TEST(ObservableListTest, EveryWriteRaisesChangedOnce) {
    UI::ObservableList<std::string> list;
    int changes = 0;
    Engine::ScopedSubscription s = list.Changed.Subscribe([&] { ++changes; });
    list.Add("a");
    list.Add("b");
    list.Set(0, "c");
    EXPECT_FALSE(list.Remove("missing"));
    // Two adds, one set and the failed Remove make 4: a removal that finds nothing still raises
    // the event.
    EXPECT_EQ(changes, 4);
    EXPECT_EQ(list[0], "c");
    (void)list.Count();
    (void)list.Contains("b");
    EXPECT_EQ(changes, 4);  // reading raises nothing
    list.RemoveAt(0);
    list.Clear();
    list.Clear();
    // RemoveAt and both Clears add 3 to the earlier 4, so clearing an empty list is reported too.
    EXPECT_EQ(changes, 7);
    EXPECT_THROW(list.RemoveAt(0), std::out_of_range);
}

TEST(ViewsQueueTest, GrowsWrapsAndPeeks) {
    UI::ViewsQueue<int> q;
    EXPECT_EQ(q.Capacity(), 0);
    std::vector<int> capacities;
    for (int i = 1; i <= 5; ++i) {
        q.Enqueue(i);
        capacities.push_back(q.Capacity());
    }
    // The first item takes the capacity from 0 to 4, and the fifth, which no longer fits, doubles
    // it to 8.
    EXPECT_EQ(capacities, (std::vector<int>{4, 4, 4, 4, 8}));
    EXPECT_EQ(q.PeekLast(), 5);
    EXPECT_EQ(q.Peek(), 1);

    UI::ViewsQueue<int> ring(4);
    for (int i = 1; i <= 4; ++i) ring.Enqueue(i);
    EXPECT_EQ(ring.Dequeue(), 1);
    EXPECT_EQ(ring.Dequeue(), 2);
    // The two dequeues left room at the front of the storage, which 5 and 6 now fill. The walk and
    // ToArray must still start at 3, the oldest item.
    for (int i = 5; i <= 6; ++i) ring.Enqueue(i);
    EXPECT_EQ(ring.Capacity(), 4);  // wrapped round, not grown
    EXPECT_EQ(ring.PeekLast(), 6);
    EXPECT_EQ(std::vector<int>(ring.begin(), ring.end()), (std::vector<int>{3, 4, 5, 6}));
    EXPECT_EQ(ring.ToArray(), (std::vector<int>{3, 4, 5, 6}));
    EXPECT_TRUE(ring.Contains(5));
    EXPECT_FALSE(ring.Contains(2));
    // The fifth item makes a wrapped queue grow. Copying the storage as it lies would put 5 and 6
    // before 3, so growth has to restore the queue's order.
    ring.Enqueue(7);
    EXPECT_EQ(ring.ToArray(), (std::vector<int>{3, 4, 5, 6, 7}));

    UI::ViewsQueue<int> three{7, 8, 9};
    EXPECT_EQ(three.Count(), 3);
    int item = -1;
    // The second argument counts from the head, so 3 is one past the end of three items. A failed
    // peek overwrites item with 0 and does not keep the -1.
    EXPECT_FALSE(three.TryPeek(item, 3));
    EXPECT_EQ(item, 0);
    EXPECT_TRUE(three.TryPeek(item, 2));
    EXPECT_EQ(item, 9);
    EXPECT_EQ(three.Dequeue(), 7);
    EXPECT_EQ(three.Dequeue(), 8);
    EXPECT_EQ(three.Dequeue(), 9);
    EXPECT_FALSE(three.TryDequeue(item));
}

TEST(ViewsQueueTest, EmptyQueuesAndBadArguments) {
    UI::ViewsQueue<int> q;
    // An argument serves as the answer for an empty queue. Without one, the same calls throw, as
    // the loop below checks.
    EXPECT_EQ(q.Peek(42), 42);
    EXPECT_EQ(q.PeekLast(43), 43);
    // The unary plus turns each lambda into a plain function pointer, which gives the list a
    // single element type.
    for (auto call : {+[](UI::ViewsQueue<int>& x) { x.Dequeue(); }, +[](UI::ViewsQueue<int>& x) { x.Peek(); },
                      +[](UI::ViewsQueue<int>& x) { x.PeekLast(); }}) {
        try {
            call(q);
            ADD_FAILURE() << "an empty queue answered";
        } catch (const UI::InvalidOperationException& e) {
            EXPECT_STREQ(e.what(), "Queue empty.");
        }
    }
    try {
        UI::ViewsQueue<int> bad(-1);
        ADD_FAILURE();
    } catch (const UI::ArgumentOutOfRangeException& e) {
        EXPECT_EQ(e.ParamName(), "capacity");
        EXPECT_NE(std::string(e.what()).find("Non-negative number required."), std::string::npos);
    }

    UI::ViewsQueue<int> three{1, 2, 3};
    std::vector<int> target(4, 0);
    // Three items from index 1 exactly fill the four places. From index 2 only two places remain,
    // which is an argument error, while index 5 lies outside the target and is a range error.
    three.CopyTo(target, 1);
    EXPECT_EQ(target, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_THROW(three.CopyTo(target, 2), UI::ArgumentException);
    EXPECT_THROW(three.CopyTo(target, 5), UI::ArgumentOutOfRangeException);
    EXPECT_THROW(three.CopyTo(nullptr, 0, 0), UI::ArgumentNullException);

    three.Enqueue(4);
    // Doubling 3 would give 6, but the capacity becomes 7, so growth adds at least four places.
    // The step from 0 to 4 in the first queue test follows the same rule.
    three.Enqueue(5);  // capacity 3 → 7
    three.TrimExcess();
    EXPECT_EQ(three.Capacity(), 5);
    three.TrimExcess();  // 5 of 5 used: kept
    EXPECT_EQ(three.Capacity(), 5);
}

TEST(ViewsQueueTest, ChangingTheQueueDuringAWalkFailsTheWalk) {
    UI::ViewsQueue<int> q{1, 2, 3};
    auto e = q.GetEnumerator();
    // An enumerator starts before the first item, so Current is an error until MoveNext has
    // succeeded.
    EXPECT_THROW(e.Current(), UI::InvalidOperationException);
    ASSERT_TRUE(e.MoveNext());
    EXPECT_EQ(e.Current(), 1);
    // Any walk that began earlier is now invalid, even though the items it has yet to visit are
    // unchanged.
    q.Enqueue(4);
    try {
        e.MoveNext();
        ADD_FAILURE();
    } catch (const UI::InvalidOperationException& ex) {
        EXPECT_STREQ(ex.what(), "Collection was modified; enumeration operation may not execute.");
    }
    EXPECT_THROW(
        {
            for (int v : q) {
                // The loop body itself finishes. The exception comes when the loop next advances,
                // so 3 is never visited.
                if (v == 2) q.Enqueue(9);
            }
        },
        UI::InvalidOperationException);
}

TEST(PropertyTest, StoresOnlyRealChanges) {
    float f = 0.5f;
    EXPECT_FALSE(UI::Property::Set(f, 0.5f));
    float nan = std::numeric_limits<float>::quiet_NaN();
    // NaN replaces 0.5 once, but NaN over NaN counts as no change, although == would call them
    // different. A plain comparison here would report a change on every write. Zero and negative
    // zero count as equal.
    EXPECT_TRUE(UI::Property::Set(f, nan));
    EXPECT_FALSE(UI::Property::Set(f, nan));
    float zero = 0;
    EXPECT_FALSE(UI::Property::Set(zero, -0.0f));

    Thing a, b;
    Thing* held = nullptr;
    EXPECT_FALSE(UI::PropertySetter::SetClass(held, static_cast<Thing*>(nullptr)));
    EXPECT_TRUE(UI::PropertySetter::SetClass(held, &a));
    EXPECT_FALSE(UI::Property::Set(held, &a));

    // The action of a held object sees the old value; the one of a value sees the new one.
    Thing* seenHeld = nullptr;
    // For pointers the action runs before the store, for values after it. Code that reads the
    // field inside such an action depends on this difference.
    UI::Property::Set(held, &b, std::function<void()>([&] { seenHeld = held; }));
    EXPECT_EQ(seenHeld, &a);
    EXPECT_EQ(held, &b);
    int value = 1;
    int seenValue = 0;
    UI::Property::Set(value, 2, std::function<void()>([&] { seenValue = value; }));
    EXPECT_EQ(seenValue, 2);

    // A callback may replace the value to store.
    UI::Property::Set(value, 3, UI::Property::PropertyChanged<int>([](int&, int& next) { next = 30; }));
    EXPECT_EQ(value, 30);
    // The callback still sees the old object as current, and can turn the write into a null.
    UI::Property::Set(held, &a, UI::Property::PropertyChanged<Thing*>([&](Thing*& current, Thing*& next) {
                          EXPECT_EQ(current, &b);
                          next = nullptr;
                      }));
    EXPECT_EQ(held, nullptr);
    glm::vec2 v(1, 2);
    EXPECT_FALSE(UI::PropertySetter::SetStruct(v, glm::vec2(1, 2)));
}

TEST(AnchorsTest, PresetsConstructorsAndEquality) {
    // Names give the vertical part first: StretchLeft runs from 0 to 1 in y and stays at 0 in x.
    EXPECT_EQ(UI::Anchors::StretchLeft.Min(), glm::vec2(0, 0));
    EXPECT_EQ(UI::Anchors::StretchLeft.Max(), glm::vec2(0, 1));
    EXPECT_EQ(UI::Anchors::TopRight.Min(), glm::vec2(1, 1));
    const UI::Anchors point(glm::vec2(0.3f, 0.7f));
    EXPECT_EQ(point.Min(), glm::vec2(0.3f, 0.7f));
    EXPECT_EQ(point.Max(), glm::vec2(0.3f, 0.7f));
    // The first pair here is the vertical one, while FromAxes on the next line takes x before y.
    // Swapping the pairs would turn a vertical stretch into a horizontal one.
    EXPECT_EQ(UI::Anchors::FromVerticalHorizontal(0, 1, 0.5f, 0.5f), UI::Anchors::StretchCenter);
    EXPECT_EQ(UI::Anchors::FromAxes(0, 1, 1, 1), UI::Anchors::TopStretch);
    EXPECT_EQ(UI::Anchors(0, 1), UI::Anchors::BothStretch);
    EXPECT_NE(UI::Anchors::BottomLeft, UI::Anchors::BottomRight);
    EXPECT_TRUE(UI::Anchors::MiddleCenter.Equals(UI::Anchors(glm::vec2(0.5f, 0.5f))));
    // Equal by hash: 0 and −0 hash alike.
    EXPECT_EQ(UI::Anchors::Anchor(-0.0f, 1), UI::Anchors::Anchor::Stretch);
    EXPECT_EQ(glm::vec2(UI::Anchors::Anchor::Center), glm::vec2(0.5f, 0.5f));
    EXPECT_EQ(UI::Anchors::Anchor(glm::vec2(0, 1)), UI::Anchors::Anchor::Stretch);
    // The hash of a float is its IEEE bit pattern, and 0x3F800000 is that of 1.0.
    EXPECT_EQ(UI::HashCode::OfFloat(1.0f), 0x3F800000);
    // The hash is x xor (y shifted left by 2). The shift is done on unsigned values because
    // 0x3F800000 << 2 does not fit a signed 32-bit integer.
    EXPECT_EQ(UI::Anchors::Anchor(1, 1).GetHashCode(), static_cast<int32_t>(0x3F800000u ^ (0x3F800000u << 2)));
}

TEST(RectExtensionsTest, AnchorsSizesPaddingAndStretch) {
    Engine::TestHost host;
    host.BootEmpty();
    auto* parentObject = Engine::SceneObject::Create("Parent");
    auto* parent = parentObject->AddComponent<Engine::RectTransform>();
    parent->SetSizeDelta({400, 200});
    auto* o = Engine::SceneObject::Create("Node", parent->GetTransform());
    auto* rect = o->AddComponent<Engine::RectTransform>();

    UI::RectExtensions::SetAnchor(*rect, UI::Anchors::BothStretch);
    EXPECT_EQ(UI::RectExtensions::GetAnchor(*rect), UI::Anchors::BothStretch);
    UI::RectExtensions::SetPadding(*rect, 10);
    // Padding moves the lower corner inwards by +10 and the upper one by -10, so the 400 × 200
    // parent leaves 380 × 180.
    EXPECT_EQ(rect->OffsetMin(), glm::vec2(10, 10));
    EXPECT_EQ(rect->OffsetMax(), glm::vec2(-10, -10));
    EXPECT_EQ(rect->Rect().Size(), glm::vec2(380, 180));

    UI::RectExtensions::SetAnchor(*rect, UI::Anchors::MiddleCenter);
    UI::RectExtensions::SetSizeWithCurrentAnchors(*rect, 100, 50);
    o->GetTransform()->SetLocalScale({2, 1, 1});
    // The size read back includes the local scale: 100 × 2 = 200 in x, and 50 × 1 in y.
    EXPECT_EQ(UI::RectExtensions::GetSizeWithCurrentAnchors(*rect), glm::vec2(200, 50));
    UI::RectExtensions::SetAnchoredPositionX(*rect, 7);
    UI::RectExtensions::SetAnchoredPositionY(*rect, 8);
    EXPECT_EQ(rect->AnchoredPosition(), glm::vec2(7, 8));

    // Also undoes the scale of 2 and the position (7, 8) set above. Stretching the anchors alone
    // would leave both in place.
    UI::RectExtensions::StretchToParentSize(*rect);
    EXPECT_EQ(rect->Rect(), Engine::Rect(-200, -100, 400, 200));
    EXPECT_EQ(o->GetTransform()->LocalScale(), glm::vec3(1));
    EXPECT_EQ(rect->AnchoredPosition(), glm::vec2(0, 0));
}

// A small described hierarchy for the reflection helpers.
class Root {
public:
    // The virtual destructor makes the hierarchy polymorphic, so the real type of an object can be
    // checked at run time.
    virtual ~Root() = default;
};
class Middle : public Root {
public:
    int count = 3;
    // The last argument marks the field as public. Leaf passes false for its own two fields.
    static void DescribeType(UI::TypeBuilder<Middle>& t) { t.Base<Root>().Field("count", &Middle::count, true); }
};
class Leaf : public Middle {
public:
    // Being a static member, this can take the addresses of the private fields below, which
    // outside code could not. The layer attribute is given twice, once for the class and once for
    // the field _layer, and the two are looked up separately.
    static void DescribeType(UI::TypeBuilder<Leaf>& t) {
        t.Base<Middle>()
            .Attribute<UI::LayerAttribute>()
            .Field("_layer", &Leaf::_layer, false, {std::make_shared<UI::LayerAttribute>()})
            .Field("_name", &Leaf::_name, false);
    }

private:
    int _layer = 11;
    std::string _name = "leaf";
};

TEST(ReflectionTest, FieldsComeMostDerivedFirstWithTheirOwnAttributes) {
    const auto& leaf = UI::TypeDescription::Of<Leaf>();
    auto fields = UI::AttributeHelper::GetAllFields(&leaf);
    // Leaf's own two fields come first, in the order they were described, followed by count from
    // Middle. The indexes used below depend on this.
    ASSERT_EQ(fields.size(), 3u);
    EXPECT_EQ(fields[0]->Name, "_layer");
    EXPECT_FALSE(fields[0]->IsPublic);
    EXPECT_EQ(fields[1]->Name, "_name");
    EXPECT_EQ(fields[2]->Name, "count");
    EXPECT_TRUE(UI::AttributeHelper::GetAllFields(nullptr).empty());
    // The result still includes the string field _name, so the int argument does not filter by the
    // field's type.
    EXPECT_EQ(UI::AttributeHelper::GetFields<int>(&leaf).size(), 3u);

    Leaf object;
    EXPECT_EQ(UI::AttributeHelper::GetFieldValue<int>(object, *fields[0]), 11);
    EXPECT_EQ(UI::AttributeHelper::GetFieldValue<int>(object, *fields[2]), 3);  // read through the base
    // Asking for the wrong type gives no value instead of a conversion or an exception.
    EXPECT_EQ(UI::AttributeHelper::GetFieldValue<std::string>(object, *fields[0]), std::nullopt);
    Root unrelated;
    // The field belongs to Middle and this object is only a Root, so there is nothing to read.
    EXPECT_EQ(UI::AttributeHelper::GetFieldValue<int>(unrelated, *fields[2]), std::nullopt);

    EXPECT_TRUE(UI::AttributeHelper::IsExistFieldAttribute<UI::LayerAttribute>(*fields[0]));
    std::shared_ptr<const UI::PropertyAttribute> found;
    // Here the wanted type comes from found, the base PropertyAttribute, and the derived
    // LayerAttribute satisfies it.
    EXPECT_TRUE(UI::AttributeHelper::IsExistFieldAttribute(*fields[0], found));
    EXPECT_FALSE(UI::AttributeHelper::IsExistFieldAttribute<UI::EnumFlagAttribute>(*fields[0]));
    EXPECT_EQ(UI::AttributeHelper::GetFieldAttribute<UI::LayerAttribute>(*fields[1]), nullptr);
    EXPECT_NE(UI::AttributeHelper::GetClassAttribute<UI::LayerAttribute>(leaf), nullptr);
    // Only the class's own attributes count.
    EXPECT_EQ(UI::AttributeHelper::GetClassAttribute<UI::LayerAttribute>(UI::TypeDescription::Of<Middle>()), nullptr);

    // A type is not a subclass of itself. The second helper adds that case, but it does not accept
    // a base such as Middle in place of Leaf.
    EXPECT_TRUE(UI::TypeExtensions::IsSubclassOf<Root>(leaf));
    EXPECT_FALSE(UI::TypeExtensions::IsSubclassOf<Leaf>(leaf));
    EXPECT_TRUE(UI::TypeExtensions::IsEqualsOrSubclassOf<Leaf>(leaf));
    EXPECT_FALSE(UI::TypeExtensions::IsEqualsOrSubclassOf<Leaf>(UI::TypeDescription::Of<Middle>()));
}

}  // namespace
}  // namespace UiTests
