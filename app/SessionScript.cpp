/*
 * Splits a session script into openings at its "app reopen" lines. Parse walks the text line by
 * line, reads only the app steps itself and passes the text between them to the engine's
 * InputScript, with the file's line number so that its messages fit the whole file. Faults in app
 * steps leave through Fail as a runtime_error.
 */
#include "SessionScript.h"

#include <cmath>
#include <sstream>
#include <stdexcept>

namespace Geartide::App {
namespace {

// The message reads like "run.txt:12: app needs an action: reopen", with the line counted from 1.
[[noreturn]] void Fail(const std::string& source, int line, const std::string& message) {
    throw std::runtime_error(source + ":" + std::to_string(line) + ": " + message);
}

// Takes one word and wants it used up: "5s" stops after 5 and is refused. stod also reads "inf"
// and "nan", hence isfinite; out may have changed even when the answer is false.
bool ReadSeconds(std::istringstream& in, double& out) {
    std::string word;
    if (!(in >> word)) return false;
    std::size_t used = 0;
    try {
        out = std::stod(word, &used);
    } catch (const std::exception&) {
        return false;
    }
    return used == word.size() && std::isfinite(out) && out >= 0;
}

// The steps of one opening: lines [first, end) of the file, numbered as there.
Engine::InputScript ParseOpening(const std::string& text, std::size_t begin, std::size_t end, int firstLine,
                                 const std::string& source) {
    std::istringstream lines(text.substr(begin, end - begin));
    return Engine::InputScript::Parse(lines, source, firstLine);
}

}  // namespace

SessionScript SessionScript::Parse(const std::string& text, const std::string& source) {
    SessionScript script;
    std::size_t openingBegin = 0;
    int openingFirstLine = 1;
    double away = 0;
    int lineNumber = 0;
    for (std::size_t at = 0; at < text.size();) {
        std::size_t next = text.find('\n', at);
        // Points past the newline, or at the text's end for a last line without one, so the loop
        // always moves on.
        next = next == std::string::npos ? text.size() : next + 1;
        ++lineNumber;
        std::string line = text.substr(at, next - at);
        if (!line.empty() && line.back() == '\n') line.pop_back();
        // Longer lines are the engine's to refuse, with the line's number.
        if (line.size() > Engine::InputScript::MaxLineLength) {
            at = next;
            continue;
        }
        if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        std::string time, device;
        // Any other line, blank or malformed, is passed over here and judged by the engine's
        // parser when its opening is cut out.
        if (words >> time >> device && device == "app") {
            double closesAt = 0;
            std::istringstream t(time);
            if (!ReadSeconds(t, closesAt))
                Fail(source, lineNumber, "a step starts with its time in seconds (0 or more), not '" + time + "'");
            std::string action;
            if (!(words >> action) || action != "reopen") Fail(source, lineNumber, "app needs an action: reopen");
            double seconds = 0;
            if (!ReadSeconds(words, seconds))
                Fail(source, lineNumber, "app reopen needs the seconds the app stays closed (0 or more)");
            if (std::string extra; words >> extra)
                Fail(source, lineNumber, "unexpected '" + extra.substr(0, 32) + "' at the end of the step");
            away += seconds;
            // The limit is on the running total: two absences of 6e8 seconds each pass alone but
            // fail together.
            if (away > MaxAwaySeconds)
                Fail(source, lineNumber, "the time away adds up to more than 1e9 seconds");
            // The opening's text ends at the start of the app line, so the engine's parser does
            // not see that line.
            Opening opening{ParseOpening(text, openingBegin, at, openingFirstLine, source), closesAt, seconds};
            const auto& steps = opening.steps.Steps();
            // Looks at the last step only, which relies on the steps being in time order. A step
            // at the very moment of closing is accepted.
            if (!steps.empty() && steps.back().time > closesAt)
                Fail(source, lineNumber, "the app closes at " + time + " s, before the step of line " +
                                             std::to_string(steps.back().line) + " above");
            script.openings.push_back(std::move(opening));
            openingBegin = next;
            openingFirstLine = lineNumber + 1;
        }
        at = next;
    }
    // What follows the last app step, even nothing, is an opening too, so a parsed script has at
    // least one. It has no closing time, which RunOpening takes as the sign that no reopening
    // follows.
    script.openings.push_back(Opening{ParseOpening(text, openingBegin, text.size(), openingFirstLine, source)});
    return script;
}

// The path serves as the source name in error messages.
SessionScript SessionScript::Load(const std::filesystem::path& file) {
    return Parse(Engine::InputScript::Read(file), file.string());
}

}  // namespace Geartide::App
