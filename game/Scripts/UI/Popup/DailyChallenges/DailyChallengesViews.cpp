/*
 * Shows the day's tasks as pooled rows, moves claimed ones to the end, and drives the bar and the
 * main reward. A press on a row's claim button saves the claim, credits the reward and plays the
 * flight; the row then raises an event, on which the rows controller reorders and raises its own
 * event. The bar controller reads its counts from the service, so UpdateValues has to run after a
 * claim is saved. Much of this runs in coroutines that can outlast their object, hence the
 * references and lifetime tokens checked after waits. Both controllers need Init before use and
 * Dispose at the end.
 */
#include "Scripts/UI/Popup/DailyChallenges/DailyChallengesViews.h"

#include <algorithm>

#include "Engine/Async/Tasks.h"
#include "Engine/Core/Debug.h"
#include "Engine/Rendering/SpriteAtlasManager.h"
#include "Engine/Scene/ReferenceMap.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/TemplateReader.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Tweening/TransformTweens.h"
#include "Engine/Tweening/Tweens.h"
#include "Engine/UI/RectTransform.h"
#include "Scripts/Configs/ConfigsService.h"
#include "Scripts/CurrencyExtensions.h"
#include "Scripts/DailyChallenges/DailyChallengesConfig.h"
#include "Scripts/DailyChallenges/DailyChallengesService.h"
#include "Scripts/Data/PlayerDataManager.h"
#include "Scripts/Extensions/NiceAnimation.h"
#include "Scripts/Extensions/SceneObjectExtension.h"
#include "Scripts/Pool/PoolKeys.h"
#include "Scripts/Pool/UIPool.h"
#include "Scripts/Services/DataService.h"
#include "Scripts/Services/Services.h"
#include "Scripts/UI/Animations/BaseUIAnimation.h"
#include "Scripts/UI/Elements/MultiText.h"
#include "Scripts/UI/TopBar/TopBarFlight.h"
#include "Scripts/UI/UIFlow/LayerHelper.h"
#include "Scripts/UI/UIFlow/WindowsHolders.h"
#include "UIFramework/Control/BaseButton.h"
#include "UIFramework/Element/Image.h"
#include "UIFramework/Recycler/Blocker.h"

namespace Geartide::UI::DailyChallenges {

using Brannock::ObjectPool::UIPool;

namespace {

// Looked up on each call and possibly null, so the caller checks it.
DailyChallengesService* Service() { return Tools::Services::Get<DailyChallengesService>(); }

// A null transform is ignored, so a template may leave out an optional part.
void SetActive(Engine::Transform* transform, bool active) {
    if (transform) transform->GetSceneObject()->SetActive(active);
}

void SetActive(Brannock::UI::BaseButton* button, bool active) {
    if (button) button->GetSceneObject()->SetActive(active);
}

// The position is written as a whole, so x and y are read back first and kept.
void SetLocalZ(Engine::Transform& transform, float z) {
    glm::vec3 position = transform.LocalPosition();
    position.z = z;
    transform.SetLocalPosition(position);
}

// A full-screen blocker on the popups' layer under the windows holder's scaler, when there is one.
void Credit(const GameResource& resource) {
    // The balance changes here, before the particles fly, so the flight is only for show. Without
    // a data service or a player nothing is credited.
    auto* data = Tools::Services::Get<DataService>();
    if (Data::PlayerDataManager* player = data ? data->Player() : nullptr)
        player->Receive(resource.Amount(), resource.Currency(), Analytics::GamePlacement::DailyChallenges,
                        CurrencyBarUpdateType::None, true);
}

}  // namespace

std::string ProgressText(int32_t current, int32_t target) {
    return std::to_string(current) + "/" + std::to_string(target);
}

// Row.

TaskView::TaskView(const TaskView& other)
    : Element(other),
      Brannock::ObjectPool::IReleasable(other),
      _taskDescription(other._taskDescription),
      _progressAmount(other._progressAmount),
      _taskProgress(other._taskProgress),
      _completedContainer(other._completedContainer),
      _uncomplayedContainer(other._uncomplayedContainer),
      _rewardIcon(other._rewardIcon),
      _rewardAmount(other._rewardAmount),
      _background(other._background),
      _completedTaskSpite(other._completedTaskSpite),
      _uncompletedTaskSprite(other._uncompletedTaskSprite),
      _claimButton(other._claimButton),
      _goButton(other._goButton),
      _animation(other._animation),
      _uncomplitedAnimation(other._uncomplitedAnimation),
      _completedAnimation(other._completedAnimation) {}

TaskView::~TaskView() = default;

// Can be called again on a row that comes back from the pool, so it sets each part anew instead of
// relying on the state the last task left.
void TaskView::Init(const TaskModel& model) {
    // Without this a refilled row would keep its old button listeners and answer one press twice.
    Unsubscribe();
    _model = model;
    _claiming = false;
    if (auto* claim = _claimButton.Get())
        _clicks.push_back(claim->Click.Subscribe([this] { OnClaimButtonClick().Forget(); }));
    if (auto* go = _goButton.Get()) _clicks.push_back(go->Click.Subscribe([this] { OnGoButtonClick(); }));
    const bool completed = model.IsCompleted();
    const bool claimed = model.IsCompletedAndClaimed();
    // The completed sprite marks a reward waiting to be taken; once claimed, the row goes back to
    // the uncompleted one.
    if (auto* background = _background.Get())
        background->SetSprite(completed && !model.IsClaimed ? _completedTaskSpite : _uncompletedTaskSprite);
    // 3 of 4 fills 0.75 of the image. A target of zero or less gives an empty image instead of a
    // division by zero.
    if (auto* progress = _taskProgress.Get())
        progress->SetFillAmount(model.TargetAmount > 0 ? static_cast<float>(model.CurrentAmount) / model.TargetAmount : 0.0f);
    if (MultiText* text = _progressAmount.Get()) text->SetValue(ProgressText(model.CurrentAmount, model.TargetAmount));
    if (MultiText* text = _rewardAmount.Get())
        text->SetValue(CurrencyExtensions::GetCurrencyAmountDisplayText(model.Reward.Amount()));
    if (auto* icon = _rewardIcon.Get()) icon->SetSprite(CurrencyExtensions::Sprite(model.Reward.Currency()));
    SetActive(_completedContainer.Get(), claimed);
    SetActive(_uncomplayedContainer.Get(), !claimed);
    if (claimed) {
        if (BaseUIAnimation* animation = _completedAnimation.Get()) animation->Show();
    } else if (BaseUIAnimation* animation = _uncomplitedAnimation.Get()) {
        animation->Show();
    }
    // Depends on completion alone, so a row already claimed still has its claim button active;
    // OnClaimButtonClick turns such presses away.
    SetActive(_claimButton.Get(), completed);
    SetActive(_goButton.Get(), !completed);
    // Cleared at once, so that a reused row doesn't show the previous task's text while the config
    // loads.
    if (MultiText* text = _taskDescription.Get()) text->SetValue("");
    FillDescription(model.TaskId).Forget();
}

// Takes the id by value, because the coroutine goes on after the caller's model may be gone. The
// id also tells, after the wait, whether the row still shows the same task.
Engine::Task<void> TaskView::FillDescription(std::string taskId) {
    Engine::Ref<TaskView> self(this);
    auto* configs = Tools::Services::Get<ConfigsService>();
    if (!configs) co_return;
    auto config = co_await configs->GetAsync<Geartide::DailyChallenges::DailyChallengesConfig>();
    // The row may have gone back to the pool, or been filled for another task, meanwhile.
    if (!self || !config || _model.TaskId != taskId) co_return;
    // A task with no description in the config leaves the text blank.
    const std::string* description = config->GetDescription(taskId);
    if (MultiText* text = _taskDescription.Get()) text->SetValue(description ? *description : "");
}

// Not a coroutine itself: it hands back the animation's task, or a default one when the row has no
// animation.
Engine::Task<void> TaskView::DoShow() {
    if (BaseUIAnimation* animation = _animation.Get()) return animation->DoShow(0);
    return {};
}

Engine::Task<void> TaskView::DoHide() {
    if (BaseUIAnimation* animation = _animation.Get()) return animation->DoHide(0);
    return {};
}

void TaskView::Hide() {
    if (BaseUIAnimation* animation = _animation.Get()) animation->Hide();
}

// Listeners get the task type, not the id.
void TaskView::OnGoButtonClick() { GoButtonClicked.Raise(_model.TaskType); }

Engine::Task<void> TaskView::OnClaimButtonClick() {
    // The claiming flag covers the time in which the two steps run, and the model's flag covers
    // the time after. The first is cleared only by Init or OnReleased, so a row pays out at most
    // once per filling.
    if (_claiming || !_model.IsCompleted() || _model.IsClaimed) co_return;
    _claiming = true;
    Engine::Ref<TaskView> self(this);
    // Copied before the wait, since the model can be refilled while the animations run.
    const std::string id = _model.TaskId;
    std::vector<Engine::Task<void>> steps;
    // The flight and the turning over of the row are awaited together, so the event below goes out
    // when the slower of the two has ended.
    steps.push_back(ApplyReward());
    steps.push_back(ChangeState());
    co_await Engine::Tasks::WhenAll(steps);
    if (self) ClaimButtonClicked.Raise(id);
}

Engine::Task<void> TaskView::ApplyReward() {
    // The scope lives in the coroutine's frame, so input on the popup layer stays blocked until
    // the flight ends.
    std::optional<Brannock::UI::Blocker::Scope> blocker;
    WindowsHolders::BlockInput(blocker, LayerHelper::Popup);
    // The claim is saved before the reward is credited, in the same step: a quit during the flight
    // can neither lose the reward nor let the task be claimed again.
    if (DailyChallengesService* service = Service(); service && service->IsStarted()) service->SetClaimedStatus(_model.TaskId);
    // The model is the row's own copy and doesn't follow the service. RecalculatePositions sorts
    // by this flag, so it must be set before ClaimButtonClicked is raised.
    _model.IsClaimed = true;
    Credit(_model.Reward);
    co_await FlyIntoTopBar(_model.Reward.Currency(), *this, FlyingParticles);
}

Engine::Task<void> TaskView::ChangeState() {
    Engine::Ref<TaskView> self(this);
    BaseUIAnimation* completed = _completedAnimation.Get();
    // Hidden before its container is switched on, so the completed part doesn't flash up in full
    // before its show animation begins.
    if (completed) completed->Hide();
    SetActive(_completedContainer.Get(), true);
    std::vector<Engine::Task<void>> steps;
    if (completed) steps.push_back(completed->DoShow(0));
    if (BaseUIAnimation* uncompleted = _uncomplitedAnimation.Get()) steps.push_back(uncompleted->DoHide(0));
    co_await Engine::Tasks::WhenAll(steps);
    // Switched off only after the wait; earlier, the hide animation would play on an inactive
    // object and not be seen.
    if (self) SetActive(_uncomplayedContainer.Get(), false);
}

void TaskView::Unsubscribe() { _clicks.clear(); }

// Runs when the pool takes the row back: a row lying in the pool must not react to its buttons,
// and the next user must not find it still claiming.
void TaskView::OnReleased() {
    Unsubscribe();
    _claiming = false;
}

// The keys have to match the template data letter for letter, odd spellings included, so renaming
// a member must not change its key.
void TaskView::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    Element::ReadFields(fields, reader);
    reader.ReadRef(fields, "_taskDescription", _taskDescription);
    reader.ReadRef(fields, "_progressAmount", _progressAmount);
    reader.ReadRef(fields, "_taskProgress", _taskProgress);
    reader.ReadRef(fields, "_completedContainer", _completedContainer);
    reader.ReadRef(fields, "_uncomplayedContainer", _uncomplayedContainer);
    reader.ReadRef(fields, "_rewardIcon", _rewardIcon);
    reader.ReadRef(fields, "_rewardAmount", _rewardAmount);
    reader.ReadRef(fields, "_background", _background);
    Engine::SpriteAtlasManager::ReadSprite(fields, "_completedTaskSpite", reader, _completedTaskSpite);
    Engine::SpriteAtlasManager::ReadSprite(fields, "_uncompletedTaskSprite", reader, _uncompletedTaskSprite);
    reader.ReadRef(fields, "_claimButton", _claimButton);
    reader.ReadRef(fields, "_goButton", _goButton);
    reader.ReadRef(fields, "_animation", _animation);
    reader.ReadRef(fields, "_uncomplitedAnimation", _uncomplitedAnimation);
    reader.ReadRef(fields, "_completedAnimation", _completedAnimation);
}

// The copy constructor takes over the source's references, and this points them at the copy's own
// parts. The two sprites are left out because they are shared assets, not parts of the object
// tree. A new reference field has to be added here, in ReadFields and in the copy constructor.
void TaskView::RemapReferences(const Engine::ReferenceMap& map) {
    Element::RemapReferences(map);
    map.Remap(_taskDescription, _progressAmount, _taskProgress, _completedContainer, _uncomplayedContainer, _rewardIcon,
              _rewardAmount, _background, _claimButton, _goButton, _animation, _uncomplitedAnimation,
              _completedAnimation);
}

// Rows.

DailyTasksController::~DailyTasksController() {
    // Stops only the movement. Rows go back to the pool in Dispose, so that has to be called
    // before the controller goes away.
    if (_sequence.IsValid()) _sequence.Kill();
}

void DailyTasksController::Init(Engine::RectTransform* parent, Engine::RectTransform* startPosition,
                                DailyChallengesService* service) {
    // Returns the rows of an earlier opening first, so a second Init doesn't add a second set.
    Dispose();
    _parent = parent;
    _startPosition = startPosition;
    _challengesService = service;
    // With no running service the list simply stays empty.
    if (!service || !service->IsStarted()) return;
    for (const TaskModel& task : service->SessionTasks()) CreateTaskView(task);
    RecalculatePositions(false, std::nullopt).Forget();
}

void DailyTasksController::CreateTaskView(const TaskModel& model) {
    // An empty pool costs only this one row: the error is logged and the other tasks are still
    // created.
    TaskView* view = UIPool::Get<TaskView>(PoolKeys::TaskView);
    if (!view) {
        Engine::Debug::LogError(std::string("[DailyChallengesPopup] The UI pool has no ") + PoolKeys::TaskView + ".");
        return;
    }
    if (Engine::RectTransform* parent = _parent.Get()) SceneObjectExtension::SetupToParent(*view, *parent);
    Engine::Transform& transform = *view->GetTransform();
    // Only x and z are fixed here; y depends on the display order and is set by
    // RecalculatePositions once the rows exist.
    glm::vec3 position = transform.LocalPosition();
    position.x = -1;
    position.z = -3;
    transform.SetLocalPosition(position);
    view->Init(model);
    // The token expires with the controller. A claim is reported at the end of a long coroutine,
    // so the handler checks the token before it touches the controller.
    std::weak_ptr<int> alive = _lifetime;
    Row row;
    row.view = view;
    row.claim = view->ClaimButtonClicked.Subscribe([this, alive](const std::string& id) {
        if (!alive.expired()) OnClaimButtonClicked(id).Forget();
    });
    row.go = view->GoButtonClicked.Subscribe([this](TaskType type) { OnGoButtonClicked(type); });
    // The row starts hidden, and DoShow brings it in with the others.
    view->Hide();
    // The two lists serve different ends: _rows owns the subscriptions and keeps the order of
    // creation, while _tasks is re-sorted for display. Their indices therefore don't match after a
    // sort.
    _rows.push_back(std::move(row));
    _tasks.emplace_back(view);
}

// Starts the rows together and ends when the last has finished; rows that no longer exist are
// skipped.
Engine::Task<void> DailyTasksController::DoShow() {
    std::vector<Engine::Task<void>> shows;
    for (auto& task : _tasks)
        if (TaskView* view = task.Get()) shows.push_back(view->DoShow());
    co_await Engine::Tasks::WhenAll(shows);
}

Engine::Task<void> DailyTasksController::DoHide() {
    std::vector<Engine::Task<void>> hides;
    for (auto& task : _tasks)
        if (TaskView* view = task.Get()) hides.push_back(view->DoHide());
    co_await Engine::Tasks::WhenAll(hides);
}

Engine::Task<void> DailyTasksController::RecalculatePositions(bool withAnimation, std::optional<std::string> taskId) {
    // The sort has to be stable, so that rows don't swap places within their group. With A, B, C
    // unclaimed and D claimed, claiming B gives A, C, B, D. A reference to a vanished row counts
    // as unclaimed.
    std::stable_sort(_tasks.begin(), _tasks.end(), [](const Engine::Ref<TaskView>& a, const Engine::Ref<TaskView>& b) {
        const bool claimedA = a && a->IsCompletedAndClaimed();
        const bool claimedB = b && b->IsCompletedAndClaimed();
        return !claimedA && claimedB;
    });
    // A movement still running would pull the same rows towards their old places.
    if (_sequence.IsValid()) _sequence.Kill();
    _sequence = Engine::Tweens::NewSequence();
    const float startY = _startPosition ? _startPosition->AnchoredPosition().y : 0.0f;
    for (std::size_t i = 0; i < _tasks.size(); ++i) {
        TaskView* view = _tasks[i].Get();
        if (!view) continue;
        Engine::Transform& transform = *view->GetTransform();
        // Rows go downwards in steps of 200.8 + 7.945 = 208.745, so with a start of 0 the third
        // row (i = 2) lies at -417.49. A vanished row still uses up its index and leaves a gap.
        const float y = startY - static_cast<float>(i) * (TaskViewHeight + Space);
        if (withAnimation) {
            _sequence.Join(Engine::TransformTweens::LocalMoveY(transform, y, 0.3f).SetEase(Engine::Ease::Linear));
        } else {
            glm::vec3 position = transform.LocalPosition();
            position.y = y;
            transform.SetLocalPosition(position);
        }
        // The other rows lie at z -3 from CreateTaskView, so the claimed one passes in front of
        // them on its way down.
        if (taskId && view->ID() == *taskId) SetLocalZ(transform, -10);
    }
    // A local copy, because a later call replaces the member while this one is waiting. Nothing of
    // the controller is touched after the wait.
    Engine::Sequence sequence = _sequence;
    co_await sequence.AwaitCompletion();
}

Engine::Task<void> DailyTasksController::OnClaimButtonClicked(std::string taskId) {
    // The row has recorded the claim with its reward; here the rows only move.
    std::weak_ptr<int> alive = _lifetime;
    {
        // The inner braces end the input block before the event is raised, so listeners don't run
        // under it.
        std::optional<Brannock::UI::Blocker::Scope> blocker;
    WindowsHolders::BlockInput(blocker, LayerHelper::Popup);
        co_await RecalculatePositions(true, taskId);
    }
    // The controller may have been destroyed during the movement, so the token is checked before
    // the event member is used.
    if (!alive.expired()) ClaimButtonClicked.Raise();
}

void DailyTasksController::Dispose() {
    // The order matters: the movement stops first, so it can't shift rows the pool has handed out
    // again, and the listeners are dropped before the rows are released.
    if (_sequence.IsValid()) _sequence.Kill();
    _rows.clear();
    for (auto& task : _tasks)
        if (TaskView* view = task.Get()) UIPool::Release(*view);
    _tasks.clear();
}

// Bar.

DailyTasksProgressBar::DailyTasksProgressBar(const DailyTasksProgressBar& other)
    : ProgressBar(other),
      _progressAmount(other._progressAmount),
      _progressIcon(other._progressIcon),
      _rewardIcon(other._rewardIcon),
      _rewardAmount(other._rewardAmount) {}

DailyTasksProgressBar::~DailyTasksProgressBar() = default;

// Null when the template has no icon; ApplyReward then starts the flight from the bar itself.
Engine::Transform* DailyTasksProgressBar::RewardIcon() const {
    Brannock::UI::Image* icon = _rewardIcon.Get();
    return icon ? icon->GetTransform() : nullptr;
}

float ClaimedFraction(int32_t current, int32_t target) {
    // The cast comes before the division: 3 of 5 gives 0.6, where whole numbers would give 0.
    return target > 0 ? static_cast<float>(current) / static_cast<float>(target) : 0.0f;
}

// Sets the starting state without animation; later changes go through SetValue and SetText with
// animation on.
void DailyTasksProgressBar::Init(int32_t currentAmount, int32_t targetAmount, const GameResource& reward) {
    SetValue(ClaimedFraction(currentAmount, targetAmount), false).Forget();
    SetText(currentAmount, targetAmount, false).Forget();
    if (MultiText* text = _rewardAmount.Get()) text->SetValue(CurrencyExtensions::GetCurrencyAmountDisplayText(reward.Amount()));
    if (Brannock::UI::Image* icon = _rewardIcon.Get()) icon->SetSprite(CurrencyExtensions::Sprite(reward.Currency()));
}

Engine::Task<void> DailyTasksProgressBar::SetValue(float value, bool withAnimation) {
    if (!withAnimation) {
        // The base method has to be named in full, because the two-argument SetValue here hides
        // it.
        ProgressBar::SetValue(value);
        co_return;
    }
    // The tween reads and writes through this reference, so a bar destroyed within the 0.2 s makes
    // its steps do nothing.
    Engine::Ref<DailyTasksProgressBar> self(this);
    Engine::Tween fill = Engine::Tweens::To([self] { return self ? self->Value() : 0.0f; },
                                            [self](float v) {
                                                if (DailyTasksProgressBar* bar = self.Get()) bar->ProgressBar::SetValue(v);
                                            },
                                            value, 0.2f)
                             .SetTarget(this);
    co_await fill.AwaitCompletion();
}

Engine::Task<void> DailyTasksProgressBar::SetText(int32_t currentAmount, int32_t targetAmount, bool withAnimation) {
    MultiText* text = _progressAmount.Get();
    if (!text) co_return;
    // The new numbers appear at once; the scaling that follows only draws the eye to them.
    text->SetValue(ProgressText(currentAmount, targetAmount));
    if (!withAnimation) co_return;
    Engine::Sequence punch = NiceAnimation::ChangeWithCurrentScale(*text->GetTransform(), nullptr, 1.2f, 0.8f);
    co_await punch.AwaitCompletion();
}

void DailyTasksProgressBar::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    ProgressBar::ReadFields(fields, reader);
    reader.ReadRef(fields, "_progressAmount", _progressAmount);
    reader.ReadRef(fields, "_progressIcon", _progressIcon);
    reader.ReadRef(fields, "_rewardIcon", _rewardIcon);
    reader.ReadRef(fields, "_rewardAmount", _rewardAmount);
}

void DailyTasksProgressBar::RemapReferences(const Engine::ReferenceMap& map) {
    ProgressBar::RemapReferences(map);
    map.Remap(_progressAmount, _progressIcon, _rewardIcon, _rewardAmount);
}

// Main reward.

void DailyChallengesProgressBarController::Init(DailyTasksProgressBar* progressBar, DailyChallengesService* service,
                                                Brannock::UI::BaseButton* claimMainRewardButton,
                                                Brannock::UI::Image* claimButtonOverlay) {
    // Drops a click listener left from an earlier Init, which could otherwise survive when the new
    // state is covered.
    Dispose();
    _progressBar = progressBar;
    _challengesService = service;
    _claimMainRewardButton = claimMainRewardButton;
    _buttonOverlay = claimButtonOverlay;
    if (!service || !service->IsStarted()) return;
    const int32_t current = service->GetCurrentCompletedAndClaimedAmount();
    const auto target = static_cast<int32_t>(service->SessionTasks().size());
    if (progressBar) progressBar->Init(current, target, service->SessionReward());
    // The button is open only between the last task claim and the main claim. With 2 of 5 claimed
    // it is covered; with 5 of 5 it is open until the reward is taken, then covered again.
    const bool covered = !service->IsAllTasksCompletedAndClaimed() || service->IsMainRewardReceived();
    if (Brannock::UI::Image* overlay = _buttonOverlay.Get()) {
        overlay->GetSceneObject()->SetActive(covered);
        // UpdateValues can have left the alpha at 0, so it is put back to full for the next fade.
        SetOverlayAlpha(1);
    }
    // Presses are listened to only while the reward can be taken; otherwise UpdateValues
    // subscribes once the last task is claimed.
    if (!covered) SubscribeClaim();
}

void DailyChallengesProgressBarController::SubscribeClaim() {
    if (Brannock::UI::BaseButton* button = _claimMainRewardButton.Get())
        _claimClick = button->Click.Subscribe([this] { OnClaimMainRewardButtonClickOnce(); });
}

void DailyChallengesProgressBarController::SetOverlayAlpha(float alpha) {
    if (Brannock::UI::Image* overlay = _buttonOverlay.Get()) {
        Engine::Color32 color = overlay->Color();
        // Adding 0.5 rounds to the nearest step: 0.5 gives 127.5 + 0.5 = 128, and 1 gives 255. The
        // clamp keeps the value within what a byte can hold.
        color.a = static_cast<std::uint8_t>(std::clamp(alpha, 0.0f, 1.0f) * 255.0f + 0.5f);
        overlay->SetColor(color);
    }
}

namespace {

// A free function with its own copy of the reference, so a fade can run on after the controller is
// gone. It starts from the overlay's current alpha, not from a fixed one.
Engine::Task<void> FadeOverlay(Engine::Ref<Brannock::UI::Image> overlay, float to, float duration) {
    Brannock::UI::Image* image = overlay.Get();
    if (!image) co_return;
    Engine::Tween fade = Engine::Tweens::To([overlay] { return overlay ? overlay->Color().a / 255.0f : 0.0f; },
                                            [overlay](float alpha) {
                                                if (Brannock::UI::Image* i = overlay.Get()) {
                                                    Engine::Color32 color = i->Color();
                                                    // The tween's value is clamped and rounded as in
                                                    // SetOverlayAlpha.
                                                    color.a = static_cast<std::uint8_t>(std::clamp(alpha, 0.0f, 1.0f) * 255.0f + 0.5f);
                                                    i->SetColor(color);
                                                }
                                            },
                                            to, duration)
                             .SetTarget(image);
    co_await fade.AwaitCompletion();
}

}  // namespace

Engine::Task<void> DailyChallengesProgressBarController::UpdateValues() {
    // Held in a local, as is the token below, because the members can't be read after a wait until
    // the controller is known to exist.
    DailyChallengesService* service = _challengesService;
    if (!service || !service->IsStarted()) co_return;
    std::weak_ptr<int> alive = _lifetime;
    std::optional<Brannock::UI::Blocker::Scope> blocker;
    // Lasts until the coroutine returns, so input stays blocked through both the bar's animation
    // and the overlay's fade.
    WindowsHolders::BlockInput(blocker, LayerHelper::Popup);
    const int32_t current = service->GetCurrentCompletedAndClaimedAmount();
    const auto target = static_cast<int32_t>(service->SessionTasks().size());
    if (DailyTasksProgressBar* bar = _progressBar.Get()) {
        std::vector<Engine::Task<void>> steps;
        steps.push_back(bar->SetValue(ClaimedFraction(current, target), true));
        steps.push_back(bar->SetText(current, target, true));
        co_await Engine::Tasks::WhenAll(steps);
    }
    // The token is tested first. After that, the main reward opens only if this claim completed
    // the set and the reward is still untaken.
    if (alive.expired() || !service->IsAllTasksCompletedAndClaimed() || service->IsMainRewardReceived()) co_return;
    co_await FadeOverlay(_buttonOverlay, 0, 0.15f);
    if (alive.expired()) co_return;
    // Switched off after the fade, so that even a transparent overlay no longer lies over the
    // button; only then is the click connected.
    if (Brannock::UI::Image* overlay = _buttonOverlay.Get()) overlay->GetSceneObject()->SetActive(false);
    SubscribeClaim();
}

void DailyChallengesProgressBarController::OnClaimMainRewardButtonClickOnce() {
    // Dropped before anything else, so one opening of the button gives one payout even if it is
    // pressed repeatedly.
    _claimClick.Reset();
    DailyChallengesService* service = _challengesService;
    if (!service || !service->IsStarted() || service->IsMainRewardReceived()) return;
    // Recorded before the reward is credited, in the same order as for a single task.
    service->SetMainRewardReceivedStatus();
    ApplyReward(service->SessionReward()).Forget();
    // Switched on before the fade, which changes only the alpha and not the active state.
    if (Brannock::UI::Image* overlay = _buttonOverlay.Get()) {
        overlay->GetSceneObject()->SetActive(true);
        FadeOverlay(_buttonOverlay, 1, 0.2f).Forget();
    }
}

// Takes the reward by value, since the caller doesn't wait for the coroutine. Crediting comes
// first, so a missing bar costs only the flight and not the reward.
Engine::Task<void> DailyChallengesProgressBarController::ApplyReward(GameResource resource) {
    Credit(resource);
    DailyTasksProgressBar* bar = _progressBar.Get();
    if (!bar) co_return;
    // From the reward icon, which lies on the bar's layer.
    Engine::Transform* icon = bar->RewardIcon();
    // Both branches are cast to the common base so that one reference can hold either source.
    Engine::Component& source = icon ? static_cast<Engine::Component&>(*icon) : static_cast<Engine::Component&>(*bar);
    co_await FlyIntoTopBar(resource.Currency(), source, FlyingParticles);
}

// Drops only the click listener; the references and the service pointer stay until the next Init
// replaces them.
void DailyChallengesProgressBarController::Dispose() { _claimClick.Reset(); }

}  // namespace Geartide::UI::DailyChallenges
