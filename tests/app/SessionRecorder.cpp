// Records a long session of the game as an input script of the host: a greedy player plays the
// station through the host's own run (RunSession, fast mode, a fresh data folder), and every touch
// he gives is written as a step at the frame time it was given, with the app closed and opened
// again between the days. The host replaying the written script plays the very same run: the
// player only touches the screen (joystick drags, taps on buttons where they are drawn) and reads
// the game to choose; the recorder checks that by replaying the script and comparing the folders.
//
//     geartide_session_recorder --output FILE [--content DIR]
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "Engine/Core/Debug.h"
#include "Engine/Host/Host.h"
#include "Engine/Input/InputScript.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/FitCamera.h"
#include "Engine/Scene/Behaviour.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Storage/AtomicFile.h"
#include "Engine/Time/Time.h"
#include "Engine/UI/RectTransform.h"
#include "Scripts/Core/Cars/CarActor.h"
#include "Scripts/Core/Cash/CashContainer.h"
#include "Scripts/Core/Markers/Purchasable/PurchasableMarkerActor.h"
#include "Scripts/Core/Markers/Repair/RepairMarkerActor.h"
#include "Scripts/UI/Popup/DailyChallenges/DailyChallengesPopup.h"
#include "Scripts/UI/Popup/Upgrade/AbilitiesUpgradeLayout.h"
#include "Scripts/UI/Popup/Upgrade/TabButtonElement.h"
#include "Scripts/UI/Popup/Upgrade/UpgradePopup.h"
#include "Scripts/UI/UIFlow/LayerHelper.h"
#include "Scripts/UI/Popup/DailyRewards/DailyRewardsPopup.h"
#include "Scripts/UI/Popup/Offers/BaseOfferPopup.h"
#include "Scripts/UI/Popup/OfflineRewards/OfflineRewardsPopup.h"
#include "Session.h"
#include "SessionScript.h"
#include "support/StationDriver.h"
#include "support/TempFolder.h"

namespace {

using namespace Geartide;
using namespace Geartide::App;
namespace fs = std::filesystem;

// The days: each an opening of the app of so many seconds of game time, then a night away.
struct Day {
    double seconds;
    double awaySeconds;  // 0: the last day
};
const std::vector<Day> Days = {{1200, 57600}, {600, 57600}, {600, 57600}, {600, 0}};

// The consent window's accept button of a first launch, where it is drawn on the default screen.
constexpr glm::vec2 ConsentAccept{540, 480};
constexpr int StickFinger = 0;
constexpr int TapFinger = 1;
// A popup is answered once it has been open this long (its buttons come out with its animation).
constexpr double PopupSettleSeconds = 1.5;
constexpr float ErrandSeconds = 30;
constexpr float StuckSeconds = 2;
constexpr float StepOffDistance = 4;

// The screen point where an element is drawn: its rect's centre through its UI camera.
bool ScreenPointOf(const Engine::SceneObject& object, glm::vec2& point) {
    if (!object.ActiveInHierarchy()) return false;
    Engine::FitCamera* fit = Brannock::UI::CameraManager::GetFitCamera(object, false);
    Engine::Camera* camera = fit ? fit->ScreenCamera() : nullptr;
    if (!camera) return false;
    glm::vec3 centre = object.GetTransform()->Position();
    if (const auto* rect = object.GetComponent<Engine::RectTransform>()) {
        const auto corners = rect->GetWorldCorners();
        centre = (corners[0] + corners[2]) * 0.5f;
    }
    const glm::vec3 screen = camera->WorldToScreenPoint(centre);
    point = {screen.x, screen.y};
    return true;
}

// The greedy player of one run: reads the game each frame and answers through touches only.
class GreedyPlayer {
public:
    // The steps of each opening, as script lines.
    std::vector<std::vector<std::string>> openings;
    std::map<std::string, int> popupsAnswered;
    std::map<std::string, int> buttonsTapped;  // on the in-game page, where a tutorial pointed
    std::string problem;

    void Open() {
        openings.emplace_back();
        driver = TestSupport::StationParts();
        attached = false;
        errand = {};
        tapDown = false;
        stickDown = false;
        openedAt.clear();
        shown = Popup::OpenCompleted.Subscribe([this](Popup* popup) {
            openedAt[popup] = Now();
            tapsOnShown = 0;
        });
    }
    void Close() {
        shown = Engine::ScopedSubscription();
        attached = false;
    }

    void Frame() {
        const double now = Now();
        const float dt = static_cast<float>(now - last);
        last = now;
        if (tapDown) {
            Emit(TapFinger, "ended");
            tapDown = false;
            return;
        }
        if (ConsentShown()) {
            if (now > 1) Tap(ConsentAccept);
            return;
        }
        if (!attached) {
            std::string error;
            if (!WorldManager::CoreController() || !PageManager::GetPage<CorePage>() ||
                !PageManager::GetPage<CorePage>()->GetSceneObject()->ActiveInHierarchy())
                return;
            if (!driver.Attach(error)) return;
            attached = true;
            pads = driver.core->Location()->GetSceneObject()->GetComponentsInChildren<PurchasableMarkerActor>(true);
            piles = driver.core->Location()->GetSceneObject()->GetComponentsInChildren<CashContainer>(true);
        }
        if (AnswerPopup(now)) return;
        if (TapPointedButton(now)) return;
        Errand(dt);
    }

private:
    static double Now() { return Engine::Time::UnscaledTimeAsDouble(); }

    // One touch step at this frame's time: written down and applied as the replay will read and
    // apply it (its point as written).
    void Emit(int finger, const std::string& action, const glm::vec2* at = nullptr) {
        char text[96];
        std::snprintf(text, sizeof text, "%.4f touch %d %s", std::floor(Now() * 1e4) / 1e4, finger, action.c_str());
        std::string line = text;
        Engine::InputScript::Step step;
        step.device = Engine::InputScript::Device::Touch;
        step.action = action;
        step.index = finger;
        if (at) {
            char x[32], y[32];
            std::snprintf(x, sizeof x, "%.2f", at->x);
            std::snprintf(y, sizeof y, "%.2f", at->y);
            line += std::string(" ") + x + " " + y;
            step.value = {std::strtof(x, nullptr), std::strtof(y, nullptr)};
            step.hasValue = true;
        }
        Engine::InputScript::Apply(step);
        openings.back().push_back(line);
    }

    void Tap(const glm::vec2& at) {
        ReleaseStick();
        Emit(TapFinger, "began", &at);
        tapDown = true;
    }
    void Deflect(const glm::vec2& deflection) {
        if (!stickDown) {
            const glm::vec2 rest = driver.StickRest();
            Emit(StickFinger, "began", &rest);
            stickDown = true;
        }
        const glm::vec2 to = driver.StickPoint(deflection);
        Emit(StickFinger, "moved", &to);
    }
    void ReleaseStick() {
        if (!stickDown) return;
        Emit(StickFinger, "ended");
        stickDown = false;
    }
    bool SteerToward(const glm::vec3& target) {
        const float distance = TestSupport::StationParts::GroundDistance(target, driver.player->Position());
        if (distance < 0.25f) return true;
        glm::vec3 to = target - driver.player->Position();
        to.y = 0;
        Deflect(driver.TouchFor(to / distance * std::min(1.0f, 0.15f + distance / 4)));
        return false;
    }

    static bool ConsentShown() {
        auto* object = Engine::SceneObject::Find("GDPRWindow(Clone)");
        return object && object->ActiveInHierarchy();
    }

    // A button a tutorial points at (it lifts it onto its own layer), shown under the object.
    static Brannock::UI::BaseButton* PointedAt(Engine::SceneObject& under) {
        for (auto* button : under.GetComponentsInChildren<Brannock::UI::BaseButton>(false))
            if (button->GetSceneObject()->Layer() == LayerHelper::Tutorial && button->GetSceneObject()->ActiveInHierarchy())
                return button;
        return nullptr;
    }

    // The button a player presses on the popup on top: the one that takes what it gives, or
    // closes it.
    Brannock::UI::BaseButton* AnswerOf(Popup& popup) {
        auto visible = [](Brannock::UI::BaseButton* b) { return b && b->GetSceneObject()->ActiveInHierarchy() ? b : nullptr; };
        if (auto* pointed = PointedAt(*popup.GetSceneObject())) return pointed;
        if (auto* levelUp = dynamic_cast<LevelUpPopup*>(&popup))
            return levelUp->GetOrNoButton() ? visible(levelUp->GetOrNoButton()->NoButton()) : nullptr;
        if (auto* choice = dynamic_cast<ChoosePopup*>(&popup))
            return !choice->Views().empty() && choice->Views().front() ? visible(choice->Views().front()->GetButton()) : nullptr;
        if (auto* daily = dynamic_cast<DailyRewardsPopup*>(&popup)) return visible(daily->ClaimButton());
        if (auto* offline = dynamic_cast<UI::OfflineIncome::OfflineRewardsPopup*>(&popup)) {
            if (auto* claim = visible(offline->ClaimButton())) return claim;
            return visible(offline->CloseButton());
        }
        if (auto* challenges = dynamic_cast<DailyChallengesPopup*>(&popup)) {
            if (auto* claim = visible(challenges->ClaimMainRewardButton())) return claim;
        }
        // The skills: to their tab, a free upgrade taken (a few at most a show), then closed.
        if (auto* upgrade = dynamic_cast<UI::Upgrade::UpgradePopup*>(&popup); upgrade && tapsOnShown < 4) {
            if (upgrade->CurrentLayout() != upgrade->AbilitiesLayout()) {
                if (auto* tab = upgrade->AbilitiesButton(); tab && visible(tab->Button())) return tab->Button();
            } else if (auto* abilities = dynamic_cast<UI::Upgrade::AbilitiesUpgradeLayout*>(upgrade->CurrentLayout())) {
                if (auto* free = visible(abilities->FreeButton())) return free;
            }
        }
        if (auto* offer = dynamic_cast<UI::Offers::BaseOfferPopup*>(&popup)) {
            if (auto* free = visible(offer->FreeButton())) return free;
            if (auto* ads = visible(offer->AdsButton())) return ads;
        }
        // Else its close or back button.
        for (auto* button : popup.GetSceneObject()->GetComponentsInChildren<Brannock::UI::BaseButton>(false)) {
            const std::string& name = button->GetSceneObject()->Name();
            if (name.find("Close") != std::string::npos || name.find("Back") != std::string::npos) return visible(button);
        }
        return nullptr;
    }

    bool AnswerPopup(double now) {
        auto top = PopupManager::Instance().TopView();
        auto* popup = top ? dynamic_cast<Popup*>(top->View()) : nullptr;
        if (!popup || !popup->GetSceneObject()->ActiveInHierarchy()) return false;
        ReleaseStick();
        auto opened = openedAt.find(popup);
        if (opened == openedAt.end() || now - opened->second < PopupSettleSeconds) return true;
        Brannock::UI::BaseButton* button = AnswerOf(*popup);
        glm::vec2 at;
        if (!button || !ScreenPointOf(*button->GetSceneObject(), at)) {
            if (now - opened->second > 20 && problem.empty()) problem = "no button to answer " + popup->GetSceneObject()->Name();
            return true;
        }
        // One tap an opening of a popup; a popup that stays (a tap that missed) is tapped again later.
        opened->second = now;
        ++popupsAnswered[popup->GetSceneObject()->Name()];
        ++tapsOnShown;
        Tap(at);
        return true;
    }

    // A tutorial that points at a button of the in-game page waits for its tap.
    bool TapPointedButton(double now) {
        CorePage* page = PageManager::GetPage<CorePage>();
        Brannock::UI::BaseButton* button = page ? PointedAt(*page->GetSceneObject()) : nullptr;
        glm::vec2 at;
        if (!button || !ScreenPointOf(*button->GetSceneObject(), at)) return false;
        ReleaseStick();
        if (now - lastPageTap < PopupSettleSeconds) return true;
        lastPageTap = now;
        ++buttonsTapped[button->GetSceneObject()->Name()];
        Tap(at);
        return true;
    }

    // The errand the player is on: a route to walk, then a wait where it ends.
    struct Current {
        bool active = false;
        std::vector<glm::vec3> route;
        std::size_t at = 0;
        float left = 0;
        float standLeft = 0;
        std::function<bool()> done;
        float best = 0, stuckFor = 0, asideFor = 0;
        glm::vec3 aside{0};
    };

    void Errand(float dt) {
        if (!errand.active) Choose();
        Current& e = errand;
        if (e.at < e.route.size()) {
            e.left -= dt;
            if (e.left <= 0) {
                e.at = e.route.size();
                ReleaseStick();
                return;
            }
            if (e.asideFor > 0) {
                e.asideFor -= dt;
                Deflect(driver.TouchFor(e.aside));
                if (e.asideFor <= 0) e.best = TestSupport::StationParts::GroundDistance(e.route[e.at], driver.player->Position());
                return;
            }
            const glm::vec3 point = e.route[e.at];
            if (SteerToward(point)) {
                if (++e.at < e.route.size())
                    e.best = TestSupport::StationParts::GroundDistance(e.route[e.at], driver.player->Position());
                else
                    ReleaseStick();
                return;
            }
            const float distance = TestSupport::StationParts::GroundDistance(point, driver.player->Position());
            e.stuckFor = distance < e.best - 0.2f ? 0 : e.stuckFor + dt;
            e.best = std::min(e.best, distance);
            if (e.stuckFor >= StuckSeconds) {
                ++sidesteps;
                glm::vec3 to = point - driver.player->Position();
                to.y = 0;
                e.aside = glm::normalize(glm::vec3(-to.z, 0, to.x)) * (sidesteps % 2 ? 1.0f : -1.0f);
                e.asideFor = 1;
                e.stuckFor = 0;
            }
            return;
        }
        ReleaseStick();
        e.standLeft -= dt;
        if (e.standLeft <= 0 || (e.done && e.done())) errand = {};
    }

    void Go(std::vector<glm::vec3> route, float stand, std::function<bool()> done) {
        errand = {};
        errand.active = true;
        errand.route = std::move(route);
        errand.left = ErrandSeconds;
        errand.standLeft = stand;
        errand.done = std::move(done);
        if (!errand.route.empty())
            errand.best = TestSupport::StationParts::GroundDistance(errand.route.front(), driver.player->Position());
    }

    std::vector<glm::vec3> RouteTo(const glm::vec3& target) const {
        const float lane = target.z < -1 ? -4.0f : 2.5f;
        return {{driver.player->Position().x, 0, lane}, {target.x, 0, lane}, target};
    }
    std::vector<glm::vec3> RouteIntoBay(BoxContainerActor& box, const glm::vec3& target) const {
        const glm::vec3 mouth = box.Transform()->Position() + glm::vec3(0, 0, 6);
        return {{driver.player->Position().x, 0, 2.5f}, {mouth.x, 0, 2.5f}, mouth, {target.x, 0, mouth.z}, target};
    }

    PurchasableMarkerActor* AffordablePad() const {
        for (PurchasableMarkerActor* pad : pads) {
            if (!pad->IsShown() || pad->Locked() || pad->IsTriggered()) continue;
            if (pad->IsPaid()) return pad;
            bool affordable = true;
            for (const GameResource& r : pad->GetResourcesToPay())
                affordable = affordable && r.Amount() <= driver.data->Player()->GetQuantity(r.Currency());
            if (affordable) return pad;
        }
        return nullptr;
    }

    std::pair<RepairMarkerActor*, BoxContainerActor*> FreeRepairPad() const {
        for (const char* id : {"Bay 1", "Bay 2", "Bay 3"}) {
            BoxContainerActor* box = driver.boxes->GetBox(id);
            auto* car = box ? dynamic_cast<CarActor*>(box->Car()) : nullptr;
            if (!car) continue;
            for (RepairMarkerActor* pad : car->Markers())
                if (pad && pad->IsShown() && !pad->IsOccupied && pad->Progress() < 1) return {pad, box};
        }
        return {nullptr, nullptr};
    }

    CashContainer* PileWithCash() const {
        for (CashContainer* pile : piles)
            if (pile->GetSceneObject()->ActiveInHierarchy() && !pile->CashViews().empty()) return pile;
        return nullptr;
    }

    RegistrationTable* FreeDesk() const {
        for (const auto& desk : driver.reception->Desks())
            if (desk && !desk->IsAdministrator() && desk->Marker() && desk->Marker()->IsShown()) return desk.Get();
        return nullptr;
    }

    // To the purchase pad he can afford, else a free repair pad, else the cash, else a desk.
    void Choose() {
        if (PurchasableMarkerActor* pad = AffordablePad()) {
            const int32_t level = pad->Level();
            const glm::vec3 at = pad->GetTransform()->Position();
            std::vector<glm::vec3> route;
            // A pad takes nothing from one who stood on it when it showed: he steps off first.
            if (TestSupport::StationParts::GroundDistance(at, driver.player->Position()) < StepOffDistance)
                route.push_back(at + glm::vec3(at.x < 0 ? StepOffDistance : -StepOffDistance, 0, 0));
            for (const auto& p : RouteTo(at)) route.push_back(p);
            Engine::Ref<PurchasableMarkerActor> held(pad);
            Go(route, ErrandSeconds, [held, level] { return !held.Get() || !held->IsShown() || held->Level() != level; });
            return;
        }
        if (auto [repair, box] = FreeRepairPad(); repair) {
            Engine::Ref<RepairMarkerActor> held(repair);
            Go(RouteIntoBay(*box, repair->GetTransform()->Position()), ErrandSeconds,
               [held] { return !held.Get() || !held->IsShown() || held->Progress() >= 1; });
            return;
        }
        if (CashContainer* pile = PileWithCash()) {
            Go(RouteTo(pile->GetTransform()->Position()), 3, [pile] { return pile->CashViews().empty(); });
            return;
        }
        if (RegistrationTable* desk = FreeDesk()) {
            Go(RouteTo(desk->Marker()->GetTransform()->Position()), 5, {});
            return;
        }
        Go({}, 2, {});
    }

    TestSupport::StationParts driver;
    bool attached = false;
    std::vector<PurchasableMarkerActor*> pads;
    std::vector<CashContainer*> piles;
    Current errand;
    bool tapDown = false;
    bool stickDown = false;
    std::map<const Popup*, double> openedAt;
    Engine::ScopedSubscription shown;
    double last = 0;
    double lastPageTap = -1e9;
    int tapsOnShown = 0;  // on the popup on top since it showed
    int sidesteps = 0;
};

// The player's frame callback, where the replay's script player applies its steps: first in the
// frame, before every other behaviour.
class RecordingPlayer final : public Engine::Behaviour {
    ENGINE_COMPONENT(RecordingPlayer)

public:
    explicit RecordingPlayer(GreedyPlayer* player = nullptr) : player(player) { SetExecutionOrder(INT_MIN); }
    RecordingPlayer(const RecordingPlayer&) = default;

protected:
    void Update() override {
        if (player) player->Frame();
    }

private:
    GreedyPlayer* player;
};

// The script of the days, without steps: where each opening closes and for how long.
std::string DaysScript() {
    std::ostringstream text;
    for (const Day& day : Days)
        if (day.awaySeconds > 0) text << day.seconds << " app reopen " << day.awaySeconds << "\n";
    return text.str();
}

double TotalSeconds() {
    double total = 0;
    for (const Day& day : Days) total += day.seconds;
    return total;
}

int Run(const fs::path& data, const std::string& content, const SessionScript& script, GreedyPlayer* player, std::ostream& out) {
    RunOptions options;
    options.dataPath = data.string();
    options.contentPath = content;
    options.fast = true;
    options.seconds = TotalSeconds();
    std::ostringstream err;
    SessionIo io{out, err, [](auto) {}, {}, {}, {}};
    if (player) {
        io.onOpen = [player](Engine::Host& host) {
            player->Open();
            host.AddStartupHook(Engine::StartupPhase::AfterFirstScene, [player] {
                Engine::SceneObject* object = Engine::SceneObject::Create("InputScript");
                object->AddComponent<RecordingPlayer>(player);
                Engine::Object::DontDestroyOnLoad(object);
            });
        };
        io.onClose = [player](Engine::Host&) { player->Close(); };
    }
    const int code = RunSession(options, &script, io);
    if (code != 0) std::cerr << err.str();
    return code;
}

std::map<std::string, std::string> FilesIn(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file()) files[fs::relative(entry.path(), folder).string()] = Engine::AtomicFile::ReadAll(entry.path());
    return files;
}

std::string Header(const GreedyPlayer& player) {
    std::ostringstream text;
    text << "# A long session at the station, written by scripts/record-long-session (do not edit by hand:\n"
            "# record it again after a change to the game). Run it with --fast --seconds "
         << TotalSeconds() << ".\n"
            "# A greedy player from a fresh folder: the consent window's accept tap, the opening tutorial,\n"
            "# then the purchase pad he can afford, else a free repair pad, else the cash, else a desk, every\n"
            "# popup answered by a tap on its take or close button; "
         << Days.size() << " days, the app closed for the night in between:\n#";
    for (const Day& day : Days) text << " " << day.seconds << " s";
    text << " of game time.\n# Taps on popups:";
    for (const auto& [name, count] : player.popupsAnswered) text << " " << name << " " << count << ",";
    text << "\n# Buttons of the in-game page tapped where a tutorial pointed:";
    for (const auto& [name, count] : player.buttonsTapped) text << " " << name << " " << count << ",";
    text << "\n";
    return text.str();
}

}  // namespace

int main(int argc, char** argv) {
    fs::path output;
    std::string content;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--output" && i + 1 < argc)
            output = argv[++i];
        else if (arg == "--content" && i + 1 < argc)
            content = argv[++i];
        else {
            std::cerr << "usage: geartide_session_recorder --output FILE [--content DIR]\n";
            return 2;
        }
    }
    if (output.empty()) {
        std::cerr << "geartide_session_recorder: --output FILE is needed\n";
        return 2;
    }
    Engine::Debug::SetMinimumLevel(Engine::LogType::Warning);

    TestSupport::TempFolder scratch("session-recorder");
    GreedyPlayer player;
    const SessionScript days = SessionScript::Parse(DaysScript(), "days");
    std::ostringstream recordedStatus;
    if (Run(scratch.Path() / "recorded", content, days, &player, recordedStatus) != 0) return 1;
    if (!player.problem.empty()) {
        std::cerr << "geartide_session_recorder: " << player.problem << "\n";
        return 1;
    }

    std::ostringstream script;
    script << Header(player);
    for (std::size_t i = 0; i < player.openings.size(); ++i) {
        for (const auto& line : player.openings[i]) script << line << "\n";
        if (i + 1 < Days.size() && Days[i].awaySeconds > 0) script << Days[i].seconds << " app reopen " << Days[i].awaySeconds << "\n";
    }
    const fs::path written = scratch.Path() / "recorded.input";
    {
        std::ofstream file(written);
        file << script.str();
    }

    // The replay of the written script plays the very same run.
    std::ostringstream replayedStatus;
    if (Run(scratch.Path() / "replayed", content, SessionScript::Load(written), nullptr, replayedStatus) != 0) return 1;
    const auto recorded = FilesIn(scratch.Path() / "recorded");
    const auto replayed = FilesIn(scratch.Path() / "replayed");
    int differing = 0;
    for (const auto& [name, bytes] : recorded) {
        auto there = replayed.find(name);
        if (there == replayed.end() || there->second != bytes) {
            std::cerr << "geartide_session_recorder: the replay's " << name << " differs from the recorded run's\n";
            ++differing;
        }
    }
    if (differing || replayed.size() != recorded.size() || replayedStatus.str() != recordedStatus.str()) {
        std::cerr << "geartide_session_recorder: the written script does not replay the recorded run\n";
        return 1;
    }
    fs::copy_file(written, output, fs::copy_options::overwrite_existing);
    std::cout << recordedStatus.str() << "wrote " << output.string() << "\n";
    return 0;
}
