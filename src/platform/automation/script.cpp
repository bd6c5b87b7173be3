/*
 * Turns script text into checked steps. ParseScript cuts each line into words, and Check vets them
 * in two passes: Shape matches the command with the number and kind of its words, then the numbers
 * are held to their bounds. The second pass leans on the first, indexing arguments from the end
 * without testing their count again. The first bad line ends the parse with its number and no
 * steps.
 */
#include "platform/automation/script.h"

#include <cmath>
#include <cstdlib>
#include <sstream>

namespace platform::automation {

// The whole word must be used up, so `2x` is refused, and so are `inf`, `nan` and a value too
// large for a float, such as `1e50`, which strtof returns as infinity.
std::optional<float> ParseNumber(const std::string& word) {
    if (word.empty()) return std::nullopt;
    char* end = nullptr;
    float v = std::strtof(word.c_str(), &end);
    if (end != word.c_str() + word.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

namespace {
std::string Shape(const Step& s);

std::string Check(const Step& s) {
    const auto& a = s.args;
    auto number = [&](size_t i) { return i < a.size() && ParseNumber(a[i]).has_value(); };
    const std::string& c = s.command;
    // Counts and durations the runner can play out, positions and sizes it can place: anything
    // past these is refused here with the bound, before a frame runs.
    std::string range;
    // Records only the first breach, so later calls cannot overwrite it. An argument that is
    // absent or not a number is passed over, which lets the calls below name optional places.
    auto within = [&](size_t i, float lo, float hi, const char* what) {
        if (!range.empty() || !number(i)) return;
        const float v = *ParseNumber(a[i]);
        if (v >= lo && v <= hi) return;
        auto text = [](float b) { return std::to_string(static_cast<long long>(b)); };
        range = c + ": " + what + " " + a[i] + " is out of range; it must be from " + text(lo) +
                " to " + text(hi);
        // The bound itself picks the note, which works only while the maxima differ from one
        // another.
        if (hi == kMaxScriptSeconds) range += " (a day of game time)";
        if (hi == kMaxScriptFrames) range += " (a day at 60 frames a second)";
    };
    auto seconds = [&](size_t i) { within(i, 0, kMaxScriptSeconds, "SECONDS"); };
    auto fraction = [&](size_t i, const char* what) {
        within(i, -kMaxScriptFraction, kMaxScriptFraction, what);
    };
    std::string shape = Shape(s);
    if (!shape.empty()) return shape;
    if (c == "wait" || c == "hold" || c == "circle") seconds(0);
    if (c == "frames") within(0, 0, kMaxScriptFrames, "N");
    // Shape has already passed these, so at least two arguments exist and the unsigned subtraction
    // cannot wrap. `hold 1 0.5 0.5` has its point at 1 and 2, `tap-at 0.5 0.5` at 0 and 1.
    if (c == "tap-at" || c == "down" || c == "move" || (c == "hold" && a.size() == 3)) {
        fraction(a.size() - 2, "FX");
        fraction(a.size() - 1, "FY");
    }
    if (c == "drag") {
        if (a.size() == 5) {
            fraction(2, "FX");
            fraction(3, "FY");
            seconds(4);
        } else if (a.size() == 4 && !number(2) && number(3)) {
            // In `drag A to B 2` a word that is no number comes before one that is: a name and a
            // duration. `drag A to 0.5 0.5` is a point. Shape does not look at the sign here, so
            // `drag A to B -1` is refused by this range.
            seconds(3);
        } else if (a.size() == 4) {
            fraction(2, "FX");
            fraction(3, "FY");
        }
    }
    if (c == "circle" && a.size() == 4) {
        fraction(1, "FX");
        fraction(2, "FY");
        fraction(3, "RADIUS");
    }
    if (c == "pinch" || c == "twist") {
        // Index of the word `on`, or the argument count without it. In `pinch 2 0.5 on 0.3 0.4` it
        // is 2, so the seconds are at 1 and the point at 3 and 4.
        size_t on = 0;
        while (on < a.size() && a[on] != "on") ++on;
        if (c == "pinch")
            within(0, 0, kMaxScriptFraction, "FACTOR");
        else
            within(0, -kMaxScriptDegrees, kMaxScriptDegrees, "DEGREES");
        if (on == 2) seconds(1);
        if (on + 2 < a.size()) {
            fraction(on + 1, "FX");
            fraction(on + 2, "FY");
        }
    }
    return range;
}

// The command's words: known command, right number and kind of arguments.
std::string Shape(const Step& s) {
    const auto& a = s.args;
    auto number = [&](size_t i) { return i < a.size() && ParseNumber(a[i]).has_value(); };
    auto nonNegative = [&](size_t i) { return number(i) && *ParseNumber(a[i]) >= 0; };
    auto usage = [&](const char* u) { return std::string("usage: ") + u; };
    const std::string& c = s.command;
    if (c == "wait") return a.size() == 1 && nonNegative(0) ? "" : usage("wait SECONDS");
    if (c == "frames") {
        // A fraction is refused: `frames 2.5` floors to 2, which differs.
        if (a.size() != 1 || !nonNegative(0) ||
            std::floor(*ParseNumber(a[0])) != *ParseNumber(a[0]))
            return usage("frames N");
        return "";
    }
    if (c == "tap") return a.size() == 1 ? "" : usage("tap NAME");
    if (c == "tap-at" || c == "down" || c == "move")
        return a.size() == 2 && number(0) && number(1) ? "" : usage((c + " FX FY").c_str());
    if (c == "up" || c == "pause" || c == "resume" || c == "quit")
        return a.empty() ? "" : usage(c.c_str());
    if (c == "hold") {
        bool ok = !a.empty() && nonNegative(0) &&
                  (a.size() == 1 || a.size() == 2 || (a.size() == 3 && number(1) && number(2)));
        return ok ? "" : usage("hold SECONDS [NAME | FX FY]");
    }
    if (c == "swipe") {
        bool ok =
            a.size() == 1 && (a[0] == "left" || a[0] == "right" || a[0] == "up" || a[0] == "down");
        return ok ? "" : usage("swipe left|right|up|down");
    }
    if (c == "drag") {
        // drag NAME to NAME [SECONDS] | drag NAME to FX FY [SECONDS]
        bool ok = a.size() >= 3 && a[1] == "to";
        if (ok) {
            if (a.size() == 3)
                ok = true;
            else if (a.size() == 4)
                ok = true;  // to NAME SECONDS, or to FX FY
            else if (a.size() == 5)
                ok = number(2) && number(3) && nonNegative(4);
            else
                ok = false;
        }
        return ok ? "" : usage("drag NAME (to NAME | to FX FY) [SECONDS]");
    }
    if (c == "circle") {
        bool ok = (a.size() == 1 || a.size() == 4) && nonNegative(0);
        for (size_t i = 1; ok && i < a.size(); ++i) ok = number(i);
        return ok ? "" : usage("circle SECONDS [FX FY RADIUS]");
    }
    if (c == "pinch" || c == "twist") {
        // pinch FACTOR [SECONDS] [on NAME | on FX FY]; twist likewise with DEGREES
        size_t on = 0;
        while (on < a.size() && a[on] != "on") ++on;
        // `pinch 2 on` gives an index of 1 and 0 words after it, which none of the three endings
        // below accepts, so a dangling `on` is refused.
        const size_t after = on < a.size() ? a.size() - on - 1 : 0;
        bool ok =
            (on == 1 || (on == 2 && nonNegative(1))) && number(0) &&
            (on == a.size() || after == 1 || (after == 2 && number(on + 1) && number(on + 2)));
        if (c == "pinch")
            return ok && *ParseNumber(a[0]) > 0
                       ? ""
                       : usage("pinch FACTOR [SECONDS] [on NAME | on FX FY] (FACTOR above 0)");
        return ok ? "" : usage("twist DEGREES [SECONDS] [on NAME | on FX FY]");
    }
    if (c == "expect-scene" || c == "expect-active" || c == "expect-inactive")
        return a.size() == 1 ? "" : usage((c + " NAME").c_str());
    if (c == "expect-log") return a.size() == 1 && !a[0].empty() ? "" : usage("expect-log TEXT");
    return "unknown command \"" + c + "\"";
}
}  // namespace

ParseResult ParseScript(const std::string& text) {
    ParseResult out;
    std::istringstream in(text);
    std::string raw;
    int lineNo = 0;
    while (std::getline(in, raw)) {
        ++lineNo;
        // Cuts before any splitting, so a `#` ends the line even inside an expect-log text.
        if (auto hash = raw.find('#'); hash != std::string::npos) raw.erase(hash);
        std::istringstream words(raw);
        Step step;
        step.line = lineNo;
        // Blank and comment-only lines make no step, yet were counted above, so reported numbers
        // match the text.
        if (!(words >> step.command)) continue;
        if (step.command == "expect-log") {
            // The text becomes one argument with its inner spaces kept; a carriage return left by
            // a CRLF line end is trimmed along with trailing blanks.
            std::string rest;
            std::getline(words, rest);
            size_t b = rest.find_first_not_of(" \t");
            size_t e = rest.find_last_not_of(" \t\r");
            if (b != std::string::npos) step.args.push_back(rest.substr(b, e - b + 1));
        } else {
            for (std::string w; words >> w;) step.args.push_back(w);
        }
        if (std::string err = Check(step); !err.empty()) {
            out.error = "line " + std::to_string(lineNo) + ": " + err;
            // Drops the steps already read, so a caller that ignores the error has nothing to run.
            out.steps.clear();
            return out;
        }
        out.steps.push_back(std::move(step));
    }
    return out;
}

}  // namespace platform::automation
