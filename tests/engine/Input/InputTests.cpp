/*
 * Feeds simulated touches, mouse, keys and on-screen keyboard text through InputDriver and checks
 * what Input, GuiEvent and TouchScreenKeyboard then report. A change shows at once if its finger
 * has shown no other phase in the current frame; otherwise it waits, and running a frame moves the
 * input on. The script tests parse timed steps from text, and two of them install the script on a
 * host that plays the steps as its time reaches them. All of this state is reached through static
 * calls but goes with the running host, so the tests also check that a new host starts empty.
 */
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Core/Application.h"
#include "Engine/Input/Input.h"
#include "Engine/Input/InputDriver.h"
#include "Engine/Input/InputScript.h"
#include "Engine/Input/TouchScreenKeyboard.h"
#include "Engine/Rendering/Screen.h"
#include "Engine/Scene/Behaviour.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Testing/TestHost.h"

namespace {

using Engine::Input;
using Engine::InputDriver;
using Engine::TouchPhase;

// Gives each test a booted host with a screen of 1000 by 2000. The mouse test depends on that
// height for its flipped y coordinate.
class InputTest : public ::testing::Test {
protected:
    InputTest() {
        // The host is a member, so it already exists when this body runs and the resolution is set
        // before the first scene starts.
        Engine::Screen::SetResolution(1000, 2000);
        host.BootEmpty();
    }

    // The phases of every touch of the current frame, as "finger:phase".
    static std::vector<std::string> Touches() {
        std::vector<std::string> out;
        for (int i = 0; i < Input::TouchCount(); ++i) {
            auto t = Input::GetTouch(i);
            out.push_back(std::to_string(t.fingerId) + ":" + std::to_string(static_cast<int>(t.phase)));
        }
        return out;
    }

    Engine::TestHost host;
};

// These must match the numeric values of Engine::TouchPhase, since Touches() casts the enum to int
// and compares through T().
constexpr int Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4;
std::string T(int finger, int phase) { return std::to_string(finger) + ":" + std::to_string(phase); }

TEST_F(InputTest, ATouchShowsOnePhasePerFrame) {
    InputDriver::BeginTouch(0, {10, 20});
    EXPECT_EQ(Touches(), std::vector<std::string>{T(0, Began)});
    // With no new change, a frame turns Began into Stationary: the finger is still down but did
    // not move.
    host.RunFrames(1);
    EXPECT_EQ(Touches(), std::vector<std::string>{T(0, Stationary)});
    InputDriver::MoveTouch(0, {15, 20});
    InputDriver::MoveTouch(0, {30, 25});  // merged with the move above
    // The delta counts from the position at the last frame, (10, 20), and not from the move
    // before: (30 - 10, 25 - 20) = (20, 5).
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, glm::vec2(20, 5));
    EXPECT_EQ(Input::GetTouch(0).position, glm::vec2(30, 25));
    host.RunFrames(1);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, glm::vec2(0, 0));
    // An ended touch stays listed for the rest of its frame so that game code can see the end, and
    // is removed by the next frame.
    InputDriver::EndTouch(0);
    EXPECT_EQ(Touches(), std::vector<std::string>{T(0, Ended)});
    host.RunFrames(1);
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_THROW(Input::GetTouch(0), std::out_of_range);
}

TEST_F(InputTest, ChangesGivenTogetherWaitForTheirOwnFrames) {
    InputDriver::BeginTouch(0, {10, 20});
    // Finger 0 already shows Began in this frame, so its end is held back. Finger 1 has nothing
    // waiting, and its Began shows at once beside it.
    InputDriver::EndTouch(0, {12, 20});
    InputDriver::BeginTouch(1, {50, 50});
    EXPECT_EQ(Touches(), (std::vector<std::string>{T(0, Began), T(1, Began)}));
    host.RunFrames(1);
    EXPECT_EQ(Touches(), (std::vector<std::string>{T(0, Ended), T(1, Stationary)}));
    // The position given with the end waits together with it; until then the touch keeps the place
    // where it began.
    EXPECT_EQ(Input::GetTouch(0).position, glm::vec2(12, 20));
    host.RunFrames(1);
    // The second finger is touch 0 now.
    EXPECT_EQ(Touches(), std::vector<std::string>{T(1, Stationary)});
    InputDriver::CancelTouch(1);
    EXPECT_EQ(Touches(), std::vector<std::string>{T(1, Canceled)});
}

TEST_F(InputTest, MisusedFingersButtonsAndKeysAreRefused) {
    EXPECT_THROW(InputDriver::MoveTouch(0, {1, 1}), std::logic_error);
    InputDriver::BeginTouch(0, {1, 1});
    EXPECT_THROW(InputDriver::BeginTouch(0, {1, 1}), std::logic_error);
    InputDriver::EndTouch(0);
    // Refused although the first end is still waiting behind Began: the check goes by the changes
    // already accepted, not by the phase on show.
    EXPECT_THROW(InputDriver::EndTouch(0), std::logic_error);
    EXPECT_THROW(InputDriver::ReleaseMouse(0), std::logic_error);
    // A button number that does not exist gives out_of_range, while a wrong state gives
    // logic_error. As out_of_range derives from logic_error, the order of catch clauses matters to
    // callers that tell them apart.
    EXPECT_THROW(InputDriver::PressMouse(3), std::out_of_range);
    EXPECT_THROW(Input::GetMouseButton(-1), std::out_of_range);
    EXPECT_THROW(InputDriver::ReleaseKey(Engine::KeyCode::Escape), std::logic_error);
}

TEST_F(InputTest, MouseButtonsWheelKeysAndGuiEvents) {
    InputDriver::SetMousePresent(true);
    InputDriver::MoveMouse({100, 1500});
    InputDriver::PressMouse(0);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    InputDriver::ScrollMouse({0, -1});
    InputDriver::PressKey(Engine::KeyCode::Escape);

    std::vector<Engine::GuiEvent> raised;
    Engine::ScopedSubscription gui = Engine::Application::gui.Subscribe([&] {
        // ASSERT leaves only this lambda, not the test. A null event then adds nothing to raised,
        // and the size check below stops the test.
        ASSERT_NE(Engine::GuiEvent::Current(), nullptr);
        raised.push_back(*Engine::GuiEvent::Current());
    });
    host.RunFrames(1);
    // One event each for the move, the press, the scroll and the key, raised in the order they
    // were given to the driver.
    ASSERT_EQ(raised.size(), 4u);
    EXPECT_EQ(raised[0].type, Engine::GuiEventType::MouseMove);
    EXPECT_EQ(raised[1].type, Engine::GuiEventType::MouseDown);
    // 1500 up from the bottom of a screen 2000 high is 2000 - 1500 = 500 down from the top.
    EXPECT_EQ(raised[1].mousePosition, glm::vec2(100, 500));  // y from the top
    EXPECT_EQ(raised[2].type, Engine::GuiEventType::ScrollWheel);
    EXPECT_EQ(raised[3].keyCode, Engine::KeyCode::Escape);
    // The current event is set only while the handlers run, so code outside a gui callback must
    // expect null.
    EXPECT_EQ(Engine::GuiEvent::Current(), nullptr);

    // After the frame: held, but no longer down; the wheel and the events are gone.
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::MouseScrollDelta(), glm::vec2(0));
    EXPECT_TRUE(Input::GuiEvents().empty());
    EXPECT_TRUE(Input::GetKey(Engine::KeyCode::Escape));
    EXPECT_FALSE(Input::GetKeyDown(Engine::KeyCode::Escape));

    // Button 0 is still held from before, so the same call that gave MouseMove now gives
    // MouseDrag.
    InputDriver::MoveMouse({110, 1500});
    EXPECT_EQ(Input::GuiEvents().back().type, Engine::GuiEventType::MouseDrag);
    // The button starts out held, hence the release first. Unlike the phases of a touch, mouse
    // button changes are not spread over several frames.
    InputDriver::ReleaseMouse(0);
    InputDriver::PressMouse(0);
    InputDriver::ReleaseMouse(0);
    // Pressed and released within one frame: both marks in that frame.
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
}

TEST(InputHostTest, ANewHostStartsWithoutInput) {
    // Hosts are built one after the other, often at the same address.
    {
        Engine::TestHost first;
        first.BootEmpty();
        // The touch is never ended, so it would turn up in the second host if input were kept
        // beyond the life of the first.
        InputDriver::BeginTouch(0, {1, 1});
        InputDriver::SetMousePresent(true);
        EXPECT_EQ(Input::TouchCount(), 1);
    }
    Engine::TestHost second;
    second.BootEmpty();
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_FALSE(Input::MousePresent());
}

TEST(InputScriptTest, ReadsEveryKindOfStep) {
    std::istringstream in(R"(# a tap and a back key
0.5 touch 0 began 540 960
0.6 touch 0 moved 560 960   # drag a little
0.65 touch 0 stationary
0.7 touch 0 ended 560 970
1 mouse present
1 mouse move 100 200
1 mouse down 0
1.1 mouse up 0
1.2 mouse scroll 0 -1
2 key down Escape
2.1 key up Escape
3 touch 1 began 1 1
3.1 touch 1 cancelled
)");
    auto script = Engine::InputScript::Parse(in, "demo.input");
    ASSERT_EQ(script.Steps().size(), 13u);
    EXPECT_EQ(script.Steps()[0].value, glm::vec2(540, 960));
    // The position of an ended touch is optional, so the flag is what tells a given position from
    // none.
    EXPECT_TRUE(script.Steps()[3].hasValue);
    EXPECT_EQ(script.Steps()[9].key, Engine::KeyCode::Escape);
    EXPECT_EQ(script.Steps()[12].line, 14);
}

TEST(InputScriptTest, BadStepsNameTheirLine) {
    struct Case {
        const char* text;
        const char* message;
    };
    // The parser keeps track of which fingers and buttons are down, so an end without a beginning
    // is already refused here and not during play. The large numbers guard against narrowing: cut
    // to 32 bits, 4294967296 would become finger 0 and 4294967297 button 1, both valid.
    const Case cases[] = {
        {"x touch 0 began 1 1", "demo:1: a step starts with its time"},
        {"-1 touch 0 began 1 1", "demo:1: a step starts with its time"},
        {"1 touch 0 began 1 1\n0.5 touch 0 ended", "demo:2: times must not decrease"},
        {"1 pen 0 down", "demo:1: unknown device 'pen'"},
        {"1 touch 0 began 1", "demo:1: touch began needs x and y"},
        {"1 touch 0 ended", "demo:1: finger 0 is not down"},
        {"1 touch 0 began 1 1\n2 touch 0 began 1 1", "demo:2: finger 0 is already down"},
        {"1 touch 0 wiggle", "demo:1: unknown touch action 'wiggle'"},
        {"1 touch 0.5 began 1 1", "demo:1: touch needs a finger number"},
        {"1 mouse down 3", "demo:1: mouse down needs a button"},
        {"1 mouse up 0", "demo:1: mouse button 0 is not down"},
        {"1 key down Menu", "demo:1: unknown key 'Menu'"},
        {"1 mouse move 1 2 3", "demo:1: unexpected '3'"},
        {"nan touch 0 began 1 1", "demo:1: a step starts with its time"},
        {"inf touch 0 began 1 1", "demo:1: a step starts with its time"},
        {"1 touch 0 began nan 1", "demo:1: touch began needs x and y"},
        {"1 touch 0 began 3e9 1", "demo:1: touch began needs x and y"},
        {"1 touch 0 began 1 -1000001", "demo:1: touch began needs x and y"},
        {"1 mouse scroll 0 1e300", "demo:1: mouse scroll needs two numbers"},
        {"1 touch 1e20 began 1 1", "demo:1: touch needs a finger number"},
        {"1 touch 4294967296 began 1 1", "demo:1: touch needs a finger number"},
        {"1 mouse down 4294967297", "demo:1: mouse down needs a button"},
        {"1 keyboard type   ", "demo:1: keyboard type needs the text to type"},
        {"1 keyboard type # only a comment", "demo:1: keyboard type needs the text to type"},
        {"1 keyboard close", "demo:1: unknown keyboard action 'close'"},
        {"1 keyboard", "demo:1: keyboard needs an action"},
        {"1 keyboard done now", "demo:1: unexpected 'now'"},
    };
    for (const auto& c : cases) {
        std::istringstream in(c.text);
        try {
            Engine::InputScript::Parse(in, "demo");
            // Reached only if nothing was thrown. ADD_FAILURE does not end the test, so the
            // remaining cases still run.
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const std::runtime_error& e) {
            // A substring is enough, as some messages go on after this part, for example with the
            // list of known keys.
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
    EXPECT_THROW(Engine::InputScript::Load("/nonexistent/geartide.input"), std::runtime_error);
}

// Returns the error text, or "accepted" if the text parses, so that a test can compare the whole
// result in one step. An exception of another type is not caught and fails the test.
std::string ParseError(const std::string& text) {
    std::istringstream in(text);
    try {
        Engine::InputScript::Parse(in, "demo");
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return "accepted";
}

TEST(InputScriptTest, AnErrorQuotesAShortEscapedPieceAndOverlongLinesAreRefused) {
    // 2,000 bytes of binary after a valid time: the message stays short and printable.
    std::string binary = "1 ";
    // Even positions hold 0xff and odd ones 0x01, neither of them printable, so the quoted piece
    // must begin with \xff\x01.
    for (int i = 0; i < 2000; ++i) binary += static_cast<char>(i % 2 ? 0x01 : 0xff);
    const std::string message = ParseError(binary);
    EXPECT_EQ(message.rfind("demo:1: unknown device '\\xff\\x01", 0), 0u) << message;
    EXPECT_LT(message.size(), 200u);
    // Each character is checked, as one raw byte from the input would be enough to garble a log or
    // a terminal.
    for (char c : message) EXPECT_TRUE(c >= 0x20 && c < 0x7f) << static_cast<int>(c);

    // The unknown name of 100 letters is cut to 32 and marked with dots, followed by the names
    // that are allowed.
    EXPECT_EQ(ParseError("1 key down " + std::string(100, 'Q')),
              "demo:1: unknown key '" + std::string(32, 'Q') + "...' (Escape, Return, Backspace, Tab, Space)");
    // The limit counts the whole line, comment included: 17 characters plus 4096 blanks is too
    // long even though the step itself is short.
    EXPECT_EQ(ParseError("1 mouse present #" + std::string(Engine::InputScript::MaxLineLength, ' ')),
              "demo:1: the line is longer than 4096 characters");
    // The text before the blanks has 16 characters, so the line is exactly 4096 long: the limit
    // itself is still accepted.
    EXPECT_EQ(ParseError("1 mouse present " + std::string(Engine::InputScript::MaxLineLength - 16, ' ')), "accepted");
}

TEST(InputScriptTest, AFolderAnUnreadableFileOrAnEndlessOneIsRefused) {
    struct Case {
        const char* path;
        const char* message;
    };
    // Two messages end at the colon because the system's own reason follows, so all are compared
    // as prefixes. /dev/zero never reaches an end, so Load returns only if it stops reading by
    // itself once the limit is passed.
    const Case cases[] = {
        {"/tmp", "The input script /tmp is a folder, not a file."},
        // Reading a process's own memory from offset 0 fails with an I/O error.
        {"/proc/self/mem", "The input script /proc/self/mem cannot be read: "},
        {"/dev/zero", "The input script /dev/zero is larger than 16 MiB"},
        {"/nonexistent/geartide.input", "The input script /nonexistent/geartide.input cannot be read: "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        try {
            Engine::InputScript::Load(c.path);
            ADD_FAILURE() << "accepted";
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(std::string(e.what()).rfind(c.message, 0), 0u) << e.what();
        }
    }
}

// Records what each frame's callbacks see of the input.
class InputProbe final : public Engine::Behaviour {
    ENGINE_COMPONENT(InputProbe)
public:
    InputProbe() = default;
    InputProbe(const InputProbe&) = default;
    std::vector<std::string> seen;

protected:
    // Adds one entry per frame, an empty one when there is no input, so the index in seen is the
    // frame's number from 0.
    void Update() override {
        std::string frame = Input::MousePresent() ? "mouse" : "";
        for (int i = 0; i < Input::TouchCount(); ++i)
            frame += T(Input::GetTouch(i).fingerId, static_cast<int>(Input::GetTouch(i).phase));
        seen.push_back(frame);
    }
};

TEST(InputScriptTest, StepsApplyInTheFrameTheirTimeComes) {
    std::istringstream in("0.05 touch 0 began 10 10\n0.05 touch 0 ended\n0.1 mouse present\n");
    auto script = Engine::InputScript::Parse(in, "demo");
    Engine::TestHost host;
    script.Install(host);
    host.BootEmpty();
    auto* probe = Engine::SceneObject::Create("Probe")->AddComponent<InputProbe>();
    // The step at 0.05 first shows in the third frame, at 0.06. The end has the same time but
    // waits for the fourth frame, since a finger shows one phase per frame, and the mouse appears
    // in the fifth.
    host.RunFrames(6, 0.02f);  // frames at 0.02, 0.04, ... 0.12 s
    EXPECT_EQ(probe->seen, (std::vector<std::string>{"", "", T(0, Began), T(0, Ended), "mouse", "mouse"}));
}

using Engine::TouchScreenKeyboard;

TEST_F(InputTest, TheKeyboardKeepsToItsLimitAndKeepsItsTextWhenFinished) {
    auto keyboard = TouchScreenKeyboard::Open("Bob", {.type = TouchScreenKeyboard::Type::EmailAddress});
    EXPECT_EQ(TouchScreenKeyboard::Current(), keyboard);
    EXPECT_EQ(keyboard->GetOptions().type, TouchScreenKeyboard::Type::EmailAddress);
    keyboard->SetCharacterLimit(5);
    // "é" is one unit, "😀" two: the pair would pass the limit of 5 and is left out whole.
    ASSERT_TRUE(InputDriver::TypeOnKeyboard("é😀"));
    EXPECT_EQ(keyboard->Text(), "Bobé");
    // Lowering the limit also cuts text that is already there, from "Bobé" to "Bo".
    keyboard->SetCharacterLimit(2);
    EXPECT_EQ(keyboard->Text(), "Bo");
    ASSERT_TRUE(InputDriver::FinishKeyboard(TouchScreenKeyboard::Status::Canceled));
    EXPECT_FALSE(keyboard->Active());
    EXPECT_EQ(keyboard->GetStatus(), TouchScreenKeyboard::Status::Canceled);
    EXPECT_EQ(keyboard->Text(), "Bo");
    EXPECT_EQ(TouchScreenKeyboard::Current(), nullptr);
    // No keyboard is open after the finish, so typing reports false and changes nothing.
    EXPECT_FALSE(InputDriver::TypeOnKeyboard("x"));
}

TEST_F(InputTest, OpeningAKeyboardClosesTheOneBefore) {
    auto first = TouchScreenKeyboard::Open("a");
    auto second = TouchScreenKeyboard::Open("b");
    EXPECT_FALSE(first->Active());
    EXPECT_TRUE(second->Active());
    // Closing a keyboard that has already been replaced must not clear the current one, which is
    // the second by now.
    first->Close();
    EXPECT_EQ(TouchScreenKeyboard::Current(), second);
    InputDriver::TypeOnKeyboard("c");
    EXPECT_EQ(first->Text(), "a");
    EXPECT_EQ(second->Text(), "bc");
}

TEST(InputScriptTest, KeyboardStepsTypeOnTheOpenKeyboardAndAreSkippedWithoutOne) {
    std::istringstream in("0.01 keyboard type early\n0.05 keyboard type  Bo  Smith  # the name\n0.07 keyboard done\n");
    auto script = Engine::InputScript::Parse(in, "demo");
    ASSERT_EQ(script.Steps().size(), 3u);
    // The blanks around the text and the comment are dropped, while the two blanks inside it are
    // kept as typed.
    EXPECT_EQ(script.Steps()[1].text, "Bo  Smith");
    Engine::TestHost host;
    script.Install(host);
    host.BootEmpty();
    // These frames reach 0.04 s, so only the step at 0.01 has come due, and it finds no keyboard.
    // The one opened below is there in time for the steps at 0.05 and 0.07.
    host.RunFrames(2, 0.02f);
    EXPECT_TRUE(host.HasLog(Engine::LogType::Warning, "Input script line 1: no on-screen keyboard is open, the step is skipped."));
    auto keyboard = TouchScreenKeyboard::Open("");
    host.RunFrames(4, 0.02f);
    EXPECT_EQ(keyboard->Text(), "Bo  Smith");
    EXPECT_EQ(keyboard->GetStatus(), TouchScreenKeyboard::Status::Done);
}

}  // namespace
