/*
 * Gives three offer popups their data, texts and a preview model over the panel. SetData must come
 * before Preload where the data picks the model, as with the cash case and the visitor, and before
 * the show for the vehicle. Preload first removes any earlier preview, then loads across awaits,
 * during which the popup or the model may vanish. OnHideComplete takes the preview away, so it
 * stays visible through the hide. Two previews are destroyed; the visitor goes back to its pool.
 */
#include "Scripts/UI/Popup/Offers/OfferPopups.h"

#include <stdexcept>
#include <vector>

#include "Engine/Core/Object.h"
#include "Engine/Scene/ReferenceMap.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/TemplateReader.h"
#include "AssetManager/Assets.h"
#include "Scripts/Pool/CorePool.h"
#include "Scripts/Configs/ConfigReading.h"
#include "Scripts/Configs/ConfigsService.h"
#include "Scripts/Configs/DynamicOffers/DynamicOffersConfig.h"
#include "Scripts/Data/CoreDataManager.h"
#include "Scripts/Extensions/SceneObjectExtension.h"
#include "Scripts/Extensions/MathExtensions.h"
#include "Scripts/Generated/SoundsNames.h"
#include "Scripts/Services/DataService.h"
#include "Scripts/Services/LoadService.h"
#include "Scripts/Services/Services.h"
#include "Scripts/Sounds/AudiClipExtensions.h"
#include "Scripts/UI/Elements/MultiText.h"

namespace Geartide::UI::Offers {

namespace {

// Null when the data service is absent; the callers then skip marking the free attempt, and the
// take goes on.
Data::CoreDataManager* CoreData() {
    auto* data = Tools::Services::Get<DataService>();
    return data ? data->Core() : nullptr;
}

void PlayJingle(Brannock::SoundsNames sound) {
    if (Extensions::AudiClipExtensions::Instance()) Extensions::AudiClipExtensions::PlaySound(sound);
}

// The preview's place over the panel: the given scale, world rotation and local position.
void PlaceOverPanel(Engine::Transform& transform, const glm::vec3& eulerAngles) {
    transform.SetLocalScale(glm::vec3(250));
    transform.SetEulerAngles(eulerAngles);
    transform.SetLocalPosition(glm::vec3(0, 0, -350));
}

}  // namespace

BucksOfferPopup::~BucksOfferPopup() = default;

Engine::Task<void> BucksOfferPopup::Preload() {
    DestroyPreview();
    auto* configs = Tools::Services::FindService<ConfigsService>();
    auto* load = Tools::Services::FindService<LoadService>();
    const auto offers = configs ? configs->Get<Core::Configs::DynamicOffers::DynamicOffersConfig>() : nullptr;
    const auto* reference = offers ? offers->GetOfferView(Geartide::Configs::ConfigReading::NameOf(_data.BucksOfferType)) : nullptr;
    // No view configured for this kind of offer, or no load service, just means no preview; the
    // popup still works without one.
    if (!reference || !load) co_return;
    // Copied by value because it is kept in _reference, beyond the life of this call's config
    // pointer, until DestroyPreview unloads it.
    const Engine::RemoteContent::AssetReference asset = *reference;
    Engine::Ref<BucksOfferPopup> self(this);
    std::vector<Engine::RemoteContent::AssetReference> preload{asset};
    co_await load->Preload(preload);
    // The container is a member, so it may be read only once self shows that the popup outlived
    // the load.
    Engine::Transform* container = self ? _offerContainer.Get() : nullptr;
    if (!container) co_return;
    Engine::SceneObject* view = load->Instantiate(asset);
    if (!view) co_return;
    _reference = asset;
    _view = view;
    SceneObjectExtension::SetupToParent(*view, *container->GetSceneObject());
    Engine::Transform& transform = *view->GetTransform();
    // Placed after parenting, since local position and scale are relative to the container.
    transform.SetLocalPosition(glm::vec3(0, 0, -350));
    transform.SetEulerAngles(glm::vec3(30, -155, 0));
    transform.SetLocalScale(glm::vec3(250));
}

void BucksOfferPopup::DestroyPreview() {
    // The instance goes before the asset it was made from is unloaded. Both fields are then
    // emptied, so a repeated call, as from Preload after a completed hide, finds nothing to do.
    if (Engine::SceneObject* view = _view.Get()) Engine::Object::Destroy(view);
    _view = Engine::Ref<Engine::SceneObject>();
    if (auto* load = Tools::Services::FindService<LoadService>(); load && _reference) load->Unload({*_reference});
    _reference.reset();
}

Engine::Task<void> BucksOfferPopup::OnHideComplete() {
    DestroyPreview();
    return BaseOfferPopup::OnHideComplete();
}

void BucksOfferPopup::SetData(BucksOfferParam data) {
    // The base reads the data first; after the move below, the parameter no longer holds it
    // reliably.
    BaseOfferPopup::SetData(data);
    _data = std::move(data);
    if (MultiText* text = _rewardText.Get()) text->SetValue("<sprite name=\"Bucks\"> +" + std::to_string(_data.Reward));
}

void BucksOfferPopup::OnFreeButtonClick() {
    // The attempt is marked as used before the base handler runs, because that one applies the
    // offer and closes the popup.
    if (_data.HasFree) {
        if (auto* core = CoreData()) core->SetFreeBucksOfferAttemptUsedStatus();
    }
    BaseOfferPopup::OnFreeButtonClick();
}

Engine::Task<void> BucksOfferPopup::OnShowStart() {
    PlayJingle(Brannock::UI_Premium_Case_Jingle);
    return BaseOfferPopup::OnShowStart();
}

void BucksOfferPopup::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    BaseOfferPopup::ReadFields(fields, reader);
    reader.ReadRef(fields, "_offerContainer", _offerContainer);
    reader.ReadRef(fields, "_rewardText", _rewardText);
}

void BucksOfferPopup::RemapReferences(const Engine::ReferenceMap& map) {
    BaseOfferPopup::RemapReferences(map);
    map.Remap(_offerContainer, _rewardText);
}

SpeedUpPopup::~SpeedUpPopup() = default;

// Waits twice, for the instance and for its skin, and after each wait checks what may have died.
// While the popup lives, _character lets DestroyPreview find the model; once the popup is gone,
// this coroutine must destroy it itself.
Engine::Task<void> SpeedUpPopup::Preload() {
    DestroyPreview();
    Engine::Ref<SpeedUpPopup> self(this);
    CharacterPreview* made = co_await Brannock::AssetManagement::Assets::InstantiateAsync<CharacterPreview>(CharacterPreviewAddress);
    if (!made) throw std::runtime_error(std::string("[SpeedUpPopup] The template ") + CharacterPreviewAddress + " has no CharacterPreview.");
    Engine::Ref<CharacterPreview> character(made);
    if (!self) {
        Engine::Object::Destroy(made->GetSceneObject());
        co_return;
    }
    // Stored before the skin is awaited, so a hide during dressing can already destroy the model;
    // the check after the wait then ends the preload.
    _character = character;
    co_await made->SetSkin();
    if (!character) co_return;
    if (!self) {
        Engine::Object::Destroy(character->GetSceneObject());
        co_return;
    }
    Engine::Transform* container = _characterContainer.Get();
    if (!container) throw std::runtime_error("[SpeedUpPopup] The popup has no character container.");
    SceneObjectExtension::SetupToParent(*character->GetSceneObject(), *container->GetSceneObject());
    PlaceOverPanel(*character->GetTransform(), glm::vec3(0, -140, 0));
}

void SpeedUpPopup::DestroyPreview() {
    if (CharacterPreview* character = _character.Get()) Engine::Object::Destroy(character->GetSceneObject());
    _character = Engine::Ref<CharacterPreview>();
}

Engine::Task<void> SpeedUpPopup::OnHideComplete() {
    DestroyPreview();
    return BaseOfferPopup::OnHideComplete();
}

// Whole minutes with full hours dropped: 150 seconds give 150 / 60 = 2, so "2 M", and 3900 give
// 65, then 65 % 60 = 5, so "5 M". Integer division discards leftover seconds.
std::string SpeedUpPopup::TimerValue(int32_t durationSeconds) {
    return std::to_string(durationSeconds / 60 % 60) + " M";
}

void SpeedUpPopup::SetData(VehicleOfferParam data) {
    BaseOfferPopup::SetData(data);
    _data = std::move(data);
    if (MultiText* text = _timerText.Get()) text->SetValue(TimerValue(_data.VehicleConfig.Duration()));
    if (MultiText* text = _speedBonusText.Get())
        text->SetValue("+" + MathExtensions::ToGeneralText(_data.VehicleConfig.SpeedBonus()) + "%");
}

void SpeedUpPopup::OnFreeButtonClick() {
    if (_data.HasFree) {
        if (auto* core = CoreData()) core->SetFreeVehicleOfferAttemptUsedStatus();
    }
    BaseOfferPopup::OnFreeButtonClick();
}

Engine::Task<void> SpeedUpPopup::OnShowStart() {
    // The ride is started at show, not in Preload, and is skipped when no preview was made.
    if (CharacterPreview* character = _character.Get()) character->PlayVehicle(_data.VehicleConfig.Type());
    PlayJingle(Brannock::UI_Premium_Monocycle_Jingle);
    return BaseOfferPopup::OnShowStart();
}

void SpeedUpPopup::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    BaseOfferPopup::ReadFields(fields, reader);
    reader.ReadRef(fields, "_characterContainer", _characterContainer);
    reader.ReadRef(fields, "_timerText", _timerText);
    reader.ReadRef(fields, "_speedBonusText", _speedBonusText);
}

void SpeedUpPopup::RemapReferences(const Engine::ReferenceMap& map) {
    BaseOfferPopup::RemapReferences(map);
    map.Remap(_characterContainer, _timerText, _speedBonusText);
}

VipClientPopup::~VipClientPopup() = default;

void VipClientPopup::SetData(VisitorOfferParam data) {
    BaseOfferPopup::SetData(data);
    _data = std::move(data);
}

// Throws when the container or the pooled visitor is missing. The container is checked before the
// pool is asked, so that failure takes no visitor out.
Engine::Task<void> VipClientPopup::Preload() {
    ReturnPreview();
    Engine::Transform* container = _clientContainer.Get();
    if (!container) throw std::runtime_error("[VipClientPopup] The popup has no client container.");
    const std::string key = Core::Configs::Visitors::ActorPoolKey(_data.VisitorType);
    auto* visitor = Brannock::ObjectPool::CorePool::Get<Core::Offers::IVisitorPreview>(key);
    if (!visitor) throw std::runtime_error("[VipClientPopup] The core pool has no " + key + ".");
    AgentActor& agent = visitor->PreviewAgent();
    _visitorActor = visitor;
    _visitorAgent = &agent;
    // Placed first: on the panel's layer the visitor's skin brings no world effect.
    SceneObjectExtension::SetupToParent(*agent.GetSceneObject(), *container->GetSceneObject());
    Engine::Ref<VipClientPopup> self(this);
    Engine::Ref<AgentActor> alive(&agent);
    co_await agent.SetSkin(static_cast<int>(_data.SkinId));
    // Being alive is not enough: a hide during the dressing returns the visitor to the pool, where
    // it may live on. The last test ensures it is still this popup's preview before the animation
    // is forced on it.
    if (!self || !alive || _visitorAgent.Get() != alive.Get()) co_return;
    visitor->ForcePlayVipAnimation();
}

// The fields are copied and cleared first, so a second call returns at once and cannot release the
// visitor twice. If the agent was destroyed, the raw visitor pointer must not be used, so nothing
// more is done.
void VipClientPopup::ReturnPreview() {
    Core::Offers::IVisitorPreview* visitor = _visitorActor;
    AgentActor* agent = _visitorAgent.Get();
    _visitorActor = nullptr;
    _visitorAgent = Engine::Ref<AgentActor>();
    if (!visitor || !agent) return;
    // Turned off while the visitor is still held here; after the release it belongs to the pool
    // and its next user.
    visitor->EnableIdleAnimation(false);
    Brannock::ObjectPool::CorePool::Release(*agent);
}

Engine::Task<void> VipClientPopup::OnHideComplete() {
    ReturnPreview();
    return BaseOfferPopup::OnHideComplete();
}

void VipClientPopup::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    BaseOfferPopup::ReadFields(fields, reader);
    reader.ReadRef(fields, "_clientContainer", _clientContainer);
}

void VipClientPopup::RemapReferences(const Engine::ReferenceMap& map) {
    BaseOfferPopup::RemapReferences(map);
    map.Remap(_clientContainer);
}

}  // namespace Geartide::UI::Offers
