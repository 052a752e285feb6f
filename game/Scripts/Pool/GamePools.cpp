/*
 * Registers the key enumerations and components of the five pools, schedules their setup and
 * starts the advance filling of three of them. Install registers the types at once but only queues
 * InitPool for after the first scene; StartPrePool has to come after those hooks have run, as it
 * needs each pool's root and the routine runner on it.
 */
#include "Scripts/Pool/GamePools.h"

#include "Engine/Core/EnumRegistry.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Host/Host.h"
#include "Scripts/Configs/SkinRarity.h"
#include "Scripts/Pool/CameraPool.h"
#include "Scripts/Pool/CorePool.h"
#include "Scripts/Pool/CoreTooltipPool.h"
#include "Scripts/Pool/ShopPool.h"
#include "Scripts/Pool/UIPool.h"

namespace Geartide {

namespace {

using namespace Brannock::ObjectPool;

template <class T>
void InitPoolAfterLoad(Engine::Host& host) {
    // The lambda captures nothing and asks for the pool's instance only when the hook runs.
    host.AddStartupHook(Engine::StartupPhase::AfterFirstScene, [] { T::Instance().InitPool(); });
}

template <class T>
void StartPrePool() {
    Engine::Transform* root = T::Instance().RootNode();
    auto* runner = root ? root->GetSceneObject()->template GetComponent<RoutineRunner>() : nullptr;
    // A missing root and a root without a RoutineRunner are treated alike, since the filling
    // routine has nothing to run on in either case.
    if (!runner) throw std::logic_error("[GamePools] " + Engine::TypeRegistry::NameOf<T>() + " is not initialised.");
    runner->StartRoutine(T::PrePool());
}

}  // namespace

void GamePools::RegisterTypes() {
    // CameraType stands for the whole set: were it registered elsewhere first, SkinRarity and the
    // five components would be skipped.
    if (Engine::EnumRegistry::Find<CameraType>()) return;
    using C = CameraType;
    Engine::EnumRegistry::Register<C>("Geartide.CameraType", {{"Basic", C::Basic},
                                                              {"CloseLeft", C::CloseLeft},
                                                              {"CloseRight", C::CloseRight},
                                                              {"DecorLeft", C::DecorLeft},
                                                              {"DecorRight", C::DecorRight}});
    using R = SkinRarity;
    Engine::EnumRegistry::Register<R>("Geartide.SkinRarity", {{"Common", R::Common}, {"Rare", R::Rare}, {"Epic", R::Epic}});
    ENGINE_REGISTER_COMPONENT(Brannock::ObjectPool::CameraPoolComponent);
    ENGINE_REGISTER_COMPONENT(Brannock::ObjectPool::CorePoolComponent);
    ENGINE_REGISTER_COMPONENT(Brannock::ObjectPool::CoreTooltipPoolComponent);
    ENGINE_REGISTER_COMPONENT(Brannock::ObjectPool::ShopPoolComponent);
    ENGINE_REGISTER_COMPONENT(Brannock::ObjectPool::UIPoolComponent);
}

void GamePools::Install(Engine::Host& host) {
    RegisterTypes();
    InitPoolAfterLoad<CameraPool>(host);
    InitPoolAfterLoad<CorePool>(host);
    InitPoolAfterLoad<CoreTooltipPool>(host);
    InitPoolAfterLoad<ShopPool>(host);
    InitPoolAfterLoad<UIPool>(host);
}

void GamePools::StartPrePool() {
    // The namespace is spelled out because the member function hides the template of the same
    // name. An exception from one pool leaves those after it unstarted.
    Geartide::StartPrePool<UIPool>();
    Geartide::StartPrePool<CorePool>();
    Geartide::StartPrePool<CameraPool>();
}

}  // namespace Geartide
