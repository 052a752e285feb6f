/*
 * Builds, starts and takes down one run of the core. Preload fills the world in a fixed order:
 * general systems, progression graph, location, character with its camera, then the systems that
 * need the loaded location. Run follows it, opening the in-game page and binding its joystick to
 * the character. The _world pointer doubles as the sign that the core is alive: Dispose empties
 * it, and the loading and starting tasks look at it after their waits, because an unload can
 * happen during any of them.
 */
#include "Scripts/Core/Run/BaseCoreController.h"

#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/Async/Cancellation.h"
#include "Engine/Async/Tasks.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Debug.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/RemoteContent/ContentSystem.h"
#include "Engine/Scene/SceneObject.h"
#include "Scripts/Core/AgentsInteractables/AgentsBehaviourSystem.h"
#include "Scripts/Core/AgentsInteractables/AgentsSystem.h"
#include "Scripts/Core/AgentsInteractables/RoomsSystem.h"
#include "Scripts/Core/Boxes/BoxSystem.h"
#include "Scripts/Core/Cars/CarsQueueSystem.h"
#include "Scripts/Core/Character/MainCharacterController.h"
#include "Scripts/Core/Character/MainCharacterSystem.h"
#include "Scripts/Core/Character/Stick.h"
#include "Scripts/Core/Detectors/DetectorSystem.h"
#include "Scripts/Core/Jobs/JobSystem.h"
#include "Scripts/Core/Location/LocationActor.h"
#include "Scripts/Core/Markers/MarkerSystem.h"
#include "Scripts/Core/Markers/Navigation/NavigationSystem.h"
#include "Scripts/Core/NPC/ClientsQueueSystem.h"
#include "Scripts/Core/Offers/OffersSystem.h"
#include "Scripts/Core/Offers/DynamicOffers/DynamicOffersSystem.h"
#include "Scripts/Core/Offers/Vehicles/VehiclesSystem.h"
#include "Scripts/Core/Visitors/VisitorsSystem.h"
#include "Scripts/Core/Location/LocationPoints.h"
#include "Scripts/Core/NPC/WandererClientsSystem.h"
#include "Scripts/Core/Staff/AssistantsSystem.h"
#include "Scripts/Core/Staff/MechanicsSystem.h"
#include "Scripts/Core/Staff/StoreKeepersSystem.h"
#include "Scripts/Core/Stats/System/StatsSystem.h"
#include "Scripts/Core/Systems/BillboardSystem/BillboardSystem.h"
#include "Scripts/Core/Systems/CameraSystem/CameraActor.h"
#include "Scripts/Core/Systems/CameraSystem/CameraSystem.h"
#include "Scripts/Core/Systems/CameraSystem/CameraWorkSystem.h"
#include "Scripts/Core/Systems/CollectorSystem/CollectorSystem.h"
#include "Scripts/Core/Systems/PauseSystem/PauseSystem.h"
#include "Scripts/Core/Systems/TrashBinsSystem/TrashBinsSystem.h"
#include "Scripts/Core/Systems/TweenSystem/TweenSystem.h"
#include "Scripts/Core/Systems/UpdateSystem/UpdateSystem.h"
#include "Scripts/Core/Systems/VibrationSystem/VibrationSystem.h"
#include "Scripts/Core/Tooltips/TooltipSystem.h"
#include "Scripts/Extensions/SceneObjectExtension.h"
#include "Scripts/Generated/Sounds.h"
#include "Scripts/Services/DataService.h"
#include "Scripts/Services/Services.h"
#include "Scripts/Skills/AbilitiesDataManager.h"
#include "Scripts/Skills/System/SkillsSystem.h"
#include "Scripts/Sounds/AudiClipExtensions.h"
#include "Scripts/Sounds/SoundSystem.h"
#include "Scripts/Triggers/TriggerSystem.h"
#include "World/PhysicsSystem.h"

namespace Geartide {

namespace {

using Core::Systems::CameraSystem::CameraActor;

// A copy of the template under the key, or the content system's failure.
Engine::Task<Engine::SceneObject*> Instantiate(std::string key) {
    // The key is taken by value because it is used again after the wait, when a caller's string
    // might be gone.
    auto handle = Engine::RemoteContent::ContentSystem::InstantiateAsync(key);
    co_await handle.Task();
    // The handle carries its failure as a stored exception. Rethrowing it, and throwing when the
    // result is empty, means that callers get either a usable object or an exception, never null.
    if (std::exception_ptr failure = handle.OperationException()) std::rethrow_exception(failure);
    Engine::SceneObject* instance = handle.Result().Get();
    if (!instance) throw std::runtime_error("Nothing was instantiated from " + key + ".");
    co_return instance;
}

// The saved skill levels; none without the data service.
int32_t BoughtSkillLevels() {
    auto* data = Tools::Services::Get<DataService>();
    Skills::AbilitiesDataManager* abilities = data ? data->Abilities() : nullptr;
    return abilities ? abilities->BoughtAmount() : 0;
}

// Turns a template that lacks the expected component into an error naming both, rather than a null
// pointer met later. The reference belongs to the object and lives no longer than it.
template <class T>
T& RequireComponent(Engine::SceneObject& object, const std::string& key) {
    T* component = object.GetComponent<T>();
    if (!component) throw std::runtime_error("The template " + key + " has no " + Engine::TypeRegistry::NameOf<T>() + ".");
    return *component;
}

}  // namespace

// The tween and trigger systems exist before the world owns them, and the raw pointers keep them
// reachable after Preload has handed them over. Members are initialised in the order of their
// declaration, so the two owners must stay declared ahead of the raw pointers that read them.
BaseCoreController::BaseCoreController()
    : _ownTweenSystem(std::make_unique<Geartide::TweenSystem>()),
      _ownTriggerSystem(std::make_unique<Triggers::TriggerSystem>()),
      _tweenSystem(_ownTweenSystem.get()),
      _triggerSystem(_ownTriggerSystem.get()),
      _world(std::make_unique<Brannock::World>()) {}

// Defined here, where the types behind the unique_ptr members are complete, as deleting them
// requires.
BaseCoreController::~BaseCoreController() = default;

LocationActor* BaseCoreController::Location() const { return _location.Get(); }
MainCharacterController* BaseCoreController::Character() const { return _character.Get(); }

// Needs a live world: Dispose leaves _world null.
Engine::Task<void> BaseCoreController::AddActor(Brannock::IActor* actor) { co_await _world->AddActor(actor); }

Engine::Task<void> BaseCoreController::Preload() {
    using namespace Core::Systems;
    Brannock::World& world = *_world;
    world.AddSystem<PauseSystem>();
    world.AddSystem<Brannock::PhysicsSystem>();
    world.AddSystem<UpdateSystem>();
    // Ownership of this system and the next passes to the world, which leaves the two owners
    // empty. Preload can therefore run only once for a controller.
    world.AddSystem(std::move(_ownTweenSystem));
    world.AddSystem(std::move(_ownTriggerSystem));
    world.AddSystem<MainCharacterSystem>();
    world.AddSystem<DetectorSystem>();
    world.AddSystem<MarkerSystem>();
    world.AddSystem<BoxSystem>();
    world.AddSystem<RoomsSystem>();
    world.AddSystem<JobSystem>();
    world.AddSystem<CollectorSystem>();
    world.AddSystem<CameraSystem::CameraWorkSystem>();
    world.AddSystem<CameraSystem::CameraSystem>();
    world.AddSystem<BillboardSystem::BillboardSystem>();
    world.AddSystem<NavigationSystem>();
    world.AddSystem<TrashBinsSystem>();
    world.AddSystem<Skills::SkillsSystem>();
    // Passes the function itself, not its result, so the count is read whenever it is called and
    // not fixed at this moment.
    world.AddSystem<StatsSystem>(BoughtSkillLevels);
    // Last of the first twenty: the listener follows the camera from the core's start.
    world.AddSystem<Brannock::Systems::SoundSystem>();

    // The progression graph, before any actor arrives.
    _triggerSystem->Load();

    // The location comes before the character, which is parented to it and takes its starting pose
    // from the location's spawn point.
    co_await LoadLocation();
    ThrowIfDisposed();
    co_await LoadCharacter();
    ThrowIfDisposed();
    Engine::Transform* spawn = _location->SpawnPoint();
    if (!spawn) throw std::runtime_error(std::string("The template ") + LocationKey + " has no spawn point.");
    // Set after the character was parented, so the spawn pose holds whatever pose the template or
    // the parenting gave it.
    _character->SetPosition(spawn->Position());
    _character->SetRotation(spawn->Rotation());

    AddSystemsOfTheLocation();
}

Engine::Task<void> BaseCoreController::LoadLocation() {
    Engine::SceneObject* root = co_await Instantiate(LocationKey);
    // _location does not hold the new copy yet, so an Unload during the wait could not hide it.
    // Passing the copy along lets the check do that before it throws.
    ThrowIfDisposed(root);
    LocationActor& location = RequireComponent<LocationActor>(*root, LocationKey);
    // Stored before the wait below, so that an Unload while the placed actors are starting finds
    // the location and hides it.
    _location = &location;
    // Its own start adds the placed actors: after this every one of them has met the systems so far.
    co_await _world->AddActor(&location);
}

Engine::Task<void> BaseCoreController::LoadCharacter() {
    Engine::SceneObject* object = co_await Instantiate(CharacterKey);
    ThrowIfDisposed(object);
    MainCharacterController& character = RequireComponent<MainCharacterController>(*object, CharacterKey);
    _character = &character;
    SceneObjectExtension::SetupToParent(character, *_location);
    co_await _world->AddActor(&character);
    // The world may have gone while the character was joining, and the camera is added through
    // _world just below.
    ThrowIfDisposed();
    // The controller owns the camera and the world gets a plain pointer. It is built on the
    // character's transform, so the character has to be loaded first.
    _camera = std::make_unique<CameraActor>(CameraType::Basic, character.GetTransform());
    co_await _world->AddActor(_camera.get());
}

// Needs _location set and the world alive. LocationPoints is made first because the next three
// systems take it as an argument; the controller keeps ownership of it.
void BaseCoreController::AddSystemsOfTheLocation() {
    using namespace Core::Systems;
    Brannock::World& world = *_world;
    LocationActor& location = *_location;
    _locationPoints = std::make_unique<LocationPoints>(location);
    world.AddSystem<AgentsBehaviourSystem>(*_locationPoints);
    world.AddSystem<WandererClientsSystem>(*_locationPoints);
    world.AddSystem<ClientsQueueSystem>(*_locationPoints);
    // Of the location it needs only the parent of the cars.
    world.AddSystem<CarsQueueSystem>(location.CarsContainer());
    world.AddSystem<Core::Visitors::VisitorsSystem>(location);
    world.AddSystem<AgentsSystem>();
    world.AddSystem<AssistantsSystem>();
    world.AddSystem<MechanicsSystem>();
    world.AddSystem<StoreKeepersSystem>();
    world.AddSystem<Core::Offers::VehiclesSystem>();
    world.AddSystem<Core::Offers::DynamicOffersSystem>();
    world.AddSystem<VibrationSystem>();
    world.AddSystem<Core::Tooltips::TooltipSystem>();
    // Last: it finds the visitors' and the vehicles' systems.
    world.AddSystem<Core::Offers::OffersSystem>();
}

// Returns without waiting for the start to finish. Failures do not come back to the caller:
// RunAndReport catches and reports them.
void BaseCoreController::Run() { RunAndReport().Forget(); }

Engine::Task<void> BaseCoreController::RunAndReport() {
    std::exception_ptr failure;
    try {
        co_await RunAsync();
    } catch (...) {
        failure = std::current_exception();
    }
    if (!failure) co_return;
    // A core that cannot open the in-game page leaves the game on the loading page's fade: the
    // host hears of it as of any failed start-up.
    Engine::Debug::LogException(failure);
    try {
        // Rethrown only to learn its type: a std::exception adds its message to the report, and
        // anything else is reported without one.
        std::rethrow_exception(failure);
    } catch (const std::exception& e) {
        Engine::Application::ReportStartupFailure(std::string("The core's start failed: ") + e.what());
    } catch (...) {
        Engine::Application::ReportStartupFailure("The core's start failed.");
    }
}

InGamePageOpener& BaseCoreController::PageOpener() {
    // A local static is created on first use, so an opener can be installed at any point of
    // start-up without depending on the order in which globals are initialised. All controllers
    // share the one opener.
    static InGamePageOpener opener = nullptr;
    return opener;
}

// Has to be called before Run, which otherwise fails with an exception and is reported as a failed
// start.
void BaseCoreController::SetInGamePageOpener(InGamePageOpener opener) { PageOpener() = opener; }

Engine::Task<void> BaseCoreController::RunAsync() {
    Extensions::AudiClipExtensions::PlayMusic(Brannock::Sounds::Music::Music_MainTheme(), true, 1.0f, true);
    if (!PageOpener()) throw std::runtime_error("The in-game page did not open: no page is installed to open.");
    IInGamePage* page = co_await PageOpener()();
    // Unloaded while its page opened: a newer core binds the joystick.
    MainCharacterController* character = Character();
    // Leaves quietly instead of throwing, because an exception here would be reported to the host
    // as a failed start although the core was merely unloaded.
    if (!_world || !character) co_return;
    Stick* stick = page->Stick();
    if (!stick) throw std::runtime_error("The in-game page has no joystick.");
    character->Init(stick);
    // Camera work is allowed as the last step, once the page is open and the joystick is bound.
    if (auto* cameraWork = GetSystem<Core::Systems::CameraSystem::CameraWorkSystem>()) cameraWork->IsCameraWorkAllowed = true;
}

void BaseCoreController::Dispose() {
    // A second call finds no world and does nothing, so Unload may follow an earlier Dispose.
    if (!_world) return;
    _world->Dispose();
    // The disposed world is kept, not destroyed, so references to it held by suspended tasks still
    // point at an object. The move also empties _world, which is what the checks after each
    // loading wait look for.
    _disposedWorld = std::move(_world);
}

// May come in the middle of loading. A character or location that has not arrived is null and
// skipped here.
void BaseCoreController::Unload() {
    Dispose();
    // Out of play but not destroyed: tasks of theirs still under way (a room's spawn animation, a
    // look on its way) find them where they were.
    if (MainCharacterController* character = _character.Get()) character->GetSceneObject()->SetActive(false);
    if (LocationActor* location = _location.Get()) location->GetSceneObject()->SetActive(false);
}

// Does nothing while the world is alive. If Unload came while the location was being instantiated,
// _location was still null and nothing was hidden; when the copy arrives it is passed in as the
// orphan, switched off, and the exception ends Preload before anything touches the null _world.
void BaseCoreController::ThrowIfDisposed(Engine::SceneObject* orphan) const {
    if (_world) return;
    if (orphan) orphan->SetActive(false);
    throw Engine::OperationCanceledException("The core was unloaded while it loaded.");
}

}  // namespace Geartide
