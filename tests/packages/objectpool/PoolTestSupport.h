/*
 * Supplies what the object pool tests run on: components that journal their pool callbacks, pools
 * keyed by string and by enum, and the JSON assets those pools load. Options() ties these together
 * by registering the names the JSON uses and returning host options for the folder that Content()
 * wrote. A test builds its host from Options() before it touches a pool. The journal is shared, so
 * a test that compares all of it must start from an empty one.
 */
#pragma once

#include <string>
#include <vector>

#include "Engine/Core/EnumRegistry.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Scene/Behaviour.h"
#include "Engine/Scene/RoutineBehaviour.h"
#include "Engine/Scene/TemplateReader.h"
#include "Engine/Testing/TestHost.h"
#include "ObjectPool/Pool.h"
#include "support/Journal.h"
#include "support/TempFolder.h"

namespace PoolTests {

using TestSupport::Journal;

// A pooled object's own component that writes what it is told, and whether its object was active.
class Coin final : public Engine::Behaviour,
                   public Brannock::ObjectPool::ICreatable,
                   public Brannock::ObjectPool::IReceivable,
                   public Brannock::ObjectPool::IReleasable {
    ENGINE_COMPONENT(Coin)

public:
    // Prefix of each journal line. A template that gives no label leaves this default, so
    // Templates/Coin yields "coin created inactive".
    std::string label = "coin";
    void OnCreated() override { Write("created"); }
    void OnReceived() override { Write("received"); }
    void OnReleased() override { Write("released"); }
    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) override {
        Behaviour::ReadFields(fields, reader);
        reader.Read(fields, "label", label);
    }

private:
    // Reads the active state at the moment of the call, so the journal shows whether a callback
    // ran before or after the pool switched the object on or off.
    void Write(const std::string& what) {
        Journal().push_back(label + " " + what + (GetSceneObject()->ActiveInHierarchy() ? " active" : " inactive"));
    }
};

class CoinPoolItem : public Brannock::ObjectPool::PoolItem {};
class CoinPoolComponent final : public Brannock::ObjectPool::PoolableComponent<std::string> {
    ENGINE_COMPONENT(CoinPoolComponent)
};
class CoinPool final : public Brannock::ObjectPool::Pool<CoinPool, CoinPoolItem, CoinPoolComponent, std::string> {};

// Starts at 1, so a value-initialised key equals neither member.
enum class GemKind { Ruby = 1, Jade = 2 };
class GemPoolItem : public Brannock::ObjectPool::PoolItem {};
class GemPoolComponent final : public Brannock::ObjectPool::PoolableComponent<GemKind> {
    ENGINE_COMPONENT(GemPoolComponent)
};
class GemPool final : public Brannock::ObjectPool::Pool<GemPool, GemPoolItem, GemPoolComponent, GemKind> {};

// A pool without an asset.
class MissingPool final
    : public Brannock::ObjectPool::Pool<MissingPool, CoinPoolItem, CoinPoolComponent, std::string> {};

// Adds nothing to its base; it gives tests a component on which to start PrePool routines.
class Starter final : public Engine::RoutineBehaviour {
    ENGINE_COMPONENT(Starter)
};

// The pool assets and templates every test reads; removed when the test program ends.
inline const TestSupport::TempFolder& Content() {
    // Declared before `written`, whose initialiser writes through it. Both are set up on the first
    // call only.
    static const TestSupport::TempFolder folder("pools");
    static const bool written = [] {
        const auto& f = folder;
        // Gold and Silver differ in count so that pre-pooling ends on different frames. Empty has
        // a count but no template; Plain and Twins have a count of 0, so only a Get makes them.
        f.WriteResource("ObjectPool/CoinPool", R"({"Items": {"_dictionary": [
            {"Key": "Gold", "Value": {"Count": 2, "Template": "Templates/Coin"}},
            {"Key": "Silver", "Value": {"Count": 3, "Template": "Templates/Coin"}},
            {"Key": "Empty", "Value": {"Count": 4}},
            {"Key": "Plain", "Value": {"Count": 0, "Template": "Templates/Plain"}},
            {"Key": "Twins", "Value": {"Count": 0, "Template": "Templates/Twins"}}]}})");
        // Jade has no entry, which makes it the registered key that cannot be found.
        f.WriteResource("ObjectPool/GemPool", R"({"Items": {"_dictionary": [
            {"Key": "Ruby", "Value": {"Count": 1, "Template": "Templates/Coin"}}]}})");
        f.Write("Templates/Coin.json", R"({"name": "Coin", "scale": [2, 2, 2], "rotation": [0, 90, 0],
            "components": [{"type": "Coin"}], "children": [{"name": "Shine"}]})");
        f.Write("Templates/Plain.json", R"({"name": "Plain"})");
        // Different labels let the journal show which of the two Coins was called.
        f.Write("Templates/Twins.json", R"({"name": "Twins", "components": [
            {"type": "Coin", "fields": {"label": "first"}}, {"type": "Coin", "fields": {"label": "second"}}]})");
        return true;
    }();
    (void)written;
    return folder;
}

inline Engine::HostOptions Options() {
    // The assets refer to this type and to the enum members by text, "Coin" and "Ruby", so both
    // need registered names.
    ENGINE_REGISTER_COMPONENT(PoolTests::Coin);
    Engine::EnumRegistry::Register<GemKind>("PoolTests.GemKind", {{"Ruby", GemKind::Ruby}, {"Jade", GemKind::Jade}});
    return Content().ContentOptions();
}

}  // namespace PoolTests
