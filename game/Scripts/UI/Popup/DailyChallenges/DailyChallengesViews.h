#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Async/Task.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/Tweening/Sequence.h"
#include "ObjectPool/IPoolable.h"
#include "Scripts/Currency/GameResource.h"
#include "Scripts/DailyChallenges/DailyChallengesData.h"
#include "UIFramework/Control/ProgressBar.h"
#include "UIFramework/Element/Element.h"

namespace Brannock::UI {
class BaseButton;
class Image;
}  // namespace Brannock::UI
namespace Engine {
class RectTransform;
class Sprite;
class Transform;
}  // namespace Engine

namespace Geartide {

class BaseUIAnimation;
class MultiText;

namespace DailyChallenges {
class DailyChallengesService;
}

namespace UI::DailyChallenges {

using Geartide::DailyChallenges::DailyChallengesService;
using Geartide::DailyChallenges::TaskModel;
using Geartide::DailyChallenges::TaskType;

// Particles a challenge reward flies into its top-bar entry.
constexpr int32_t FlyingParticles = 7;

// The progress text of a task or of the bar: "{0}/{1}".
std::string ProgressText(int32_t current, int32_t target);

// One task row, from the UI pool by "TaskView": description, progress, reward, and a go button
// while it is unfinished or a claim button once it is complete. Fields: _taskDescription,
// _progressAmount, _taskProgress (filled by progress), _completedContainer, _uncomplayedContainer,
// _rewardIcon, _rewardAmount, _background, _completedTaskSpite, _uncompletedTaskSprite,
// _claimButton, _goButton, _animation (show and hide), _uncomplitedAnimation, _completedAnimation.
class TaskView final : public Brannock::UI::Element, public Brannock::ObjectPool::IReleasable {
    ENGINE_COMPONENT(TaskView)

public:
    TaskView() = default;
    // A copy is not filled and holds no listeners.
    TaskView(const TaskView& other);
    ~TaskView() override;

    Engine::Event<TaskType> GoButtonClicked;
    Engine::Event<const std::string&> ClaimButtonClicked;

    const GameResource& Reward() const { return _model.Reward; }
    const std::string& ID() const { return _model.TaskId; }
    bool IsCompletedAndClaimed() const { return _model.IsCompletedAndClaimed(); }
    const TaskModel& Model() const { return _model; }

    // Fills the row from the task; its description comes once the config has loaded.
    void Init(const TaskModel& model);
    Engine::Task<void> DoShow();
    Engine::Task<void> DoHide();
    void Hide();
    void OnGoButtonClick();
    // Records the claim and credits the reward in one step, then flies it and turns the row over;
    // a second press, or one on a task that is not complete, does nothing.
    Engine::Task<void> OnClaimButtonClick();
    Engine::Task<void> ChangeState();
    Engine::Task<void> ApplyReward();
    void OnReleased() override;

    MultiText* Description() const { return _taskDescription.Get(); }
    MultiText* ProgressAmount() const { return _progressAmount.Get(); }
    Brannock::UI::Image* TaskProgress() const { return _taskProgress.Get(); }
    Brannock::UI::Image* Background() const { return _background.Get(); }
    MultiText* RewardAmount() const { return _rewardAmount.Get(); }
    Brannock::UI::BaseButton* ClaimButton() const { return _claimButton.Get(); }
    Brannock::UI::BaseButton* GoButton() const { return _goButton.Get(); }
    Engine::Transform* CompletedContainer() const { return _completedContainer.Get(); }
    Engine::Transform* UncompletedContainer() const { return _uncomplayedContainer.Get(); }
    const std::shared_ptr<Engine::Sprite>& CompletedSprite() const { return _completedTaskSpite; }
    const std::shared_ptr<Engine::Sprite>& UncompletedSprite() const { return _uncompletedTaskSprite; }

    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) override;
    void RemapReferences(const Engine::ReferenceMap& map) override;

private:
    Engine::Task<void> FillDescription(std::string taskId);
    void Unsubscribe();

    Engine::Ref<MultiText> _taskDescription;
    Engine::Ref<MultiText> _progressAmount;
    Engine::Ref<Brannock::UI::Image> _taskProgress;
    Engine::Ref<Engine::Transform> _completedContainer;
    Engine::Ref<Engine::Transform> _uncomplayedContainer;
    Engine::Ref<Brannock::UI::Image> _rewardIcon;
    Engine::Ref<MultiText> _rewardAmount;
    Engine::Ref<Brannock::UI::Image> _background;
    std::shared_ptr<Engine::Sprite> _completedTaskSpite;
    std::shared_ptr<Engine::Sprite> _uncompletedTaskSprite;
    Engine::Ref<Brannock::UI::BaseButton> _claimButton;
    Engine::Ref<Brannock::UI::BaseButton> _goButton;
    Engine::Ref<BaseUIAnimation> _animation;
    Engine::Ref<BaseUIAnimation> _uncomplitedAnimation;
    Engine::Ref<BaseUIAnimation> _completedAnimation;
    TaskModel _model;
    bool _claiming = false;
    std::vector<Engine::ScopedSubscription> _clicks;
};

// The rows in display order: unclaimed first, claimed last, each group in draw order.
class DailyTasksController {
public:
    static constexpr float Space = 7.945f;
    static constexpr float TaskViewHeight = 200.8f;

    Engine::Event<> ClaimButtonClicked;
    Engine::Event<TaskType> GoButtonClicked;

    ~DailyTasksController();

    // One row per task of the set from the UI pool, placed at once.
    void Init(Engine::RectTransform* parent, Engine::RectTransform* startPosition, DailyChallengesService* service);
    void CreateTaskView(const TaskModel& model);
    Engine::Task<void> DoShow();
    Engine::Task<void> DoHide();
    // Reorders the rows and moves them to their places, over 0.3 s when animated; the row of
    // taskId comes to the front (local Z -10).
    Engine::Task<void> RecalculatePositions(bool withAnimation, std::optional<std::string> taskId);
    Engine::Task<void> OnClaimButtonClicked(std::string taskId);
    void OnGoButtonClicked(TaskType taskType) { GoButtonClicked.Raise(taskType); }
    // The rows back to the pool.
    void Dispose();

    const std::vector<Engine::Ref<TaskView>>& Tasks() const { return _tasks; }

private:
    struct Row {
        Engine::Ref<TaskView> view;
        Engine::ScopedSubscription claim;
        Engine::ScopedSubscription go;
    };

    Engine::Ref<Engine::RectTransform> _parent;
    Engine::Ref<Engine::RectTransform> _startPosition;
    std::vector<Engine::Ref<TaskView>> _tasks;
    std::vector<Row> _rows;
    Engine::Sequence _sequence;
    DailyChallengesService* _challengesService = nullptr;
    std::shared_ptr<int> _lifetime = std::make_shared<int>(0);
};

// The bar of claimed tasks with the main reward. Fields: those of the progress bar,
// _progressAmount, _progressIcon, _rewardIcon, _rewardAmount.
class DailyTasksProgressBar final : public Brannock::UI::ProgressBar {
    ENGINE_COMPONENT(DailyTasksProgressBar)

public:
    DailyTasksProgressBar() = default;
    DailyTasksProgressBar(const DailyTasksProgressBar& other);
    ~DailyTasksProgressBar() override;

    Engine::Transform* RewardIcon() const;
    MultiText* ProgressAmount() const { return _progressAmount.Get(); }
    MultiText* RewardAmount() const { return _rewardAmount.Get(); }

    // An empty set shows an empty bar at 0/0.
    void Init(int32_t currentAmount, int32_t targetAmount, const GameResource& reward);
    Engine::Task<void> SetValue(float value, bool withAnimation);
    Engine::Task<void> SetText(int32_t currentAmount, int32_t targetAmount, bool withAnimation);

    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) override;
    void RemapReferences(const Engine::ReferenceMap& map) override;

private:
    Engine::Ref<MultiText> _progressAmount;
    Engine::Ref<Brannock::UI::Image> _progressIcon;
    Engine::Ref<Brannock::UI::Image> _rewardIcon;
    Engine::Ref<MultiText> _rewardAmount;
};

// Claimed tasks over all tasks; 0 for an empty set.
float ClaimedFraction(int32_t current, int32_t target);

// The bar and the main-reward button, which stays under its overlay until every task is claimed
// and again once the main reward is.
class DailyChallengesProgressBarController {
public:
    void Init(DailyTasksProgressBar* progressBar, DailyChallengesService* service,
              Brannock::UI::BaseButton* claimMainRewardButton, Brannock::UI::Image* claimButtonOverlay);
    Engine::Task<void> UpdateValues();
    void OnClaimMainRewardButtonClickOnce();
    Engine::Task<void> ApplyReward(GameResource resource);
    void Dispose();

private:
    void SubscribeClaim();
    void SetOverlayAlpha(float alpha);

    Engine::Ref<DailyTasksProgressBar> _progressBar;
    DailyChallengesService* _challengesService = nullptr;
    Engine::Ref<Brannock::UI::BaseButton> _claimMainRewardButton;
    Engine::Ref<Brannock::UI::Image> _buttonOverlay;
    Engine::ScopedSubscription _claimClick;
    std::shared_ptr<int> _lifetime = std::make_shared<int>(0);
};

}  // namespace UI::DailyChallenges
}  // namespace Geartide
