/*
 * Compares CachedCast with dynamic_cast over a small family of classes whose bases lie at
 * different offsets. Objects are held as Base pointers, so the targets include downcasts, casts
 * across to a sibling base and casts that must give null.
 */
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Core/CachedCast.h"

namespace {

struct Base {
    // The virtual destructor makes the type polymorphic, which dynamic_cast needs, and lets
    // unique_ptr<Base> delete derived objects.
    virtual ~Base() = default;
    int base = 0;
};
struct Handler {
    virtual ~Handler() = default;
    int handler = 0;
};
struct Shared {
    virtual ~Shared() = default;
    int shared = 0;
};
struct WithHandler : Base, Handler {
    int own = 0;
};
// The handler at another offset than in WithHandler, and a base shared through two paths.
struct Padded : Base {
    double padding[3] = {};
};
struct PaddedHandler : Padded, Handler {};
struct Left : Base, virtual Shared {};
struct Right : virtual Shared {
    int right = 0;
};
// Holds one Shared, reached through both Left and Right, and its Base comes through Left alone.
// Casting that Base to Right goes across the hierarchy.
struct Diamond : Left, Right {};

// Each object cast twice (the second from the cache) to each target: always what dynamic_cast gives.
TEST(CachedCast, AnswersWhatDynamicCastDoesForEveryTypeAndTarget) {
    std::vector<std::unique_ptr<Base>> objects;
    objects.push_back(std::make_unique<Base>());
    objects.push_back(std::make_unique<WithHandler>());
    objects.push_back(std::make_unique<PaddedHandler>());
    objects.push_back(std::make_unique<WithHandler>());
    objects.push_back(std::make_unique<Padded>());
    objects.push_back(std::make_unique<Diamond>());
    objects.push_back(std::make_unique<Left>());
    int found = 0;
    for (int pass = 0; pass < 2; ++pass) {
        for (const auto& object : objects) {
            Base* b = object.get();
            EXPECT_EQ(Engine::CachedCast<Handler>(b), dynamic_cast<Handler*>(b));
            EXPECT_EQ(Engine::CachedCast<Shared>(b), dynamic_cast<Shared*>(b));
            EXPECT_EQ(Engine::CachedCast<Right>(b), dynamic_cast<Right*>(b));
            EXPECT_EQ(Engine::CachedCast<PaddedHandler>(b), dynamic_cast<PaddedHandler*>(b));
            EXPECT_EQ(Engine::CachedCast<const Handler>(b), dynamic_cast<const Handler*>(b));
            EXPECT_EQ(Engine::CachedCast<Base>(b), b);
            found += Engine::CachedCast<Handler>(b) != nullptr;
        }
    }
    // Three of the seven objects have a Handler (two WithHandler, one PaddedHandler), and two
    // passes make 3 * 2 = 6.
    EXPECT_EQ(found, 6);
    EXPECT_EQ(Engine::CachedCast<Handler>(static_cast<Base*>(nullptr)), nullptr);
}

}  // namespace
