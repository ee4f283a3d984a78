/*
 * Turns the argument list into a CommandLine, or into one error message and no result. Parse walks
 * the list once, splitting --flag=value where it occurs, and hands the text of numeric flags to
 * the strict parsers at the top. The first fault ends the walk. Rules that join several flags are
 * checked after the loop, so the order in which flags are written does not matter to them. A flag
 * given twice keeps the last value: --seed 1 --seed 2 leaves 2.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <cmath>

namespace app {
namespace {

// Accepts decimal digits and nothing else: from_chars skips no spaces and takes no plus sign, nor
// a minus for an unsigned type. "12x" stops at the x, so ptr is not the end and the text is
// refused, although out already holds 12. A number too large for 64 bits comes back as an error in
// ec.
bool ParseUnsigned(const std::string& text, std::uint64_t& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc{} && ptr == end && !text.empty();
}

// The frame time is checked as the double written, before it becomes a
// float: 1e-30 would round to a frame time no clock can advance by.
constexpr double kMinFrameTime = 0.0001;
constexpr double kMaxFrameTime = 1.0;

// The whole text must be a number: "0.5s" uses 3 of its 4 characters and is refused. Both limits
// are themselves allowed, and out is written only on success.
bool ParseSeconds(const std::string& text, float& out) {
    try {
        std::size_t used = 0;
        const double value = std::stod(text, &used);
        // Written as a negated "inside the range" because stod also reads "nan", which fails every
        // comparison and so is refused here.
        if (used != text.size() || !(value >= kMinFrameTime && value <= kMaxFrameTime)) return false;
        out = static_cast<float>(value);
        return true;
    } catch (...) {
        // stod throws when the text holds no number or one beyond a double's range; both count as
        // a plain refusal.
        return false;
    }
}

// A value quoted in an error, cut when it is long.
std::string Quoted(const std::string& text) { return text.size() <= 64 ? text : text.substr(0, 64) + "..."; }

}  // namespace

// Ends with a newline, so callers print it as it is. The list is kept by hand: a flag added to
// Parse needs its line here, and a changed frame time limit needs the --dt line changed too.
std::string CommandLine::Usage() {
    return "usage: hearthglow [--headless] [--console] [--audio] [--realtime] [--verbose] [--record FILE] [--replay FILE] [--seed N] [--data-dir DIR] [--dt SECONDS] [--help] [--version]\n"
           "  --headless       run without a window or audio device (needs --console)\n"
           "  --console        read automation commands, one JSON object per line, on standard input\n"
           "  --audio          headless: play sound on the audio device (SDL_AUDIODRIVER=disk writes it to a file)\n"
           "  --realtime       headless: run the frames no faster than the clock, so the sound keeps pace\n"
           "  --verbose        write debug lines to the log as well (also the verboseLog preference)\n"
           "  --record FILE    console: record the session's commands and answers in FILE\n"
           "  --replay FILE    console: play a recording back, checking every answer, then read on\n"
           "  --seed N         seed the game's random source (headless runs default to 0)\n"
           "  --data-dir DIR   keep saves, settings, logs and analytics in DIR\n"
           "  --dt SECONDS     headless frame time (default 1/60, from 0.0001 to 1)\n"
           "  --help           show this text\n"
           "  --version        show the version\n";
}

std::optional<CommandLine> CommandLine::Parse(const std::vector<std::string>& arguments, std::string& error) {
    CommandLine line;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        std::string flag = arguments[i];
        std::optional<std::string> inlineValue;
        // Splits at the first equals sign only, so --record=a=b gives the flag --record and the
        // value a=b. Text without the leading dashes is left whole.
        if (const std::size_t equals = flag.find('='); flag.rfind("--", 0) == 0 && equals != std::string::npos) {
            inlineValue = flag.substr(equals + 1);
            flag = flag.substr(0, equals);
        }
        // Fetches the flag's value, from after the equals sign or else from the next argument. An
        // inline value may be empty, as in --seed=, and still counts as given, so each caller
        // checks the text itself.
        auto value = [&](std::string& out) {
            if (inlineValue) {
                out = *inlineValue;
                return true;
            }
            if (i + 1 >= arguments.size()) {
                error = flag + " needs a value";
                return false;
            }
            // Moves the loop's own index, so the value is not read again as a flag. The argument
            // is taken as it stands, even if it begins with dashes.
            out = arguments[++i];
            return true;
        };
        // For switches: --audio=1 is refused rather than having its value ignored.
        auto noValue = [&] {
            if (inlineValue) error = flag + " takes no value";
            return !inlineValue;
        };
        std::string text;
        if (flag == "--headless") {
            if (!noValue()) return std::nullopt;
            line.headless = true;
        } else if (flag == "--console") {
            if (!noValue()) return std::nullopt;
            line.console = true;
        } else if (flag == "--audio") {
            if (!noValue()) return std::nullopt;
            line.audio = true;
        } else if (flag == "--realtime") {
            if (!noValue()) return std::nullopt;
            line.realtime = true;
        } else if (flag == "--verbose") {
            if (!noValue()) return std::nullopt;
            line.verbose = true;
        } else if (flag == "--record" || flag == "--replay") {
            if (!value(text)) return std::nullopt;
            if (text.empty()) {
                error = flag + " needs a file";
                return std::nullopt;
            }
            (flag == "--record" ? line.record : line.replay) = text;
        } else if (flag == "--help" || flag == "-h") {
            if (!noValue()) return std::nullopt;
            line.help = true;
        } else if (flag == "--version") {
            if (!noValue()) return std::nullopt;
            line.version = true;
        } else if (flag == "--seed") {
            std::uint64_t seed = 0;
            if (!value(text)) return std::nullopt;
            // An empty value fails here too, so it needs no check of its own.
            if (!ParseUnsigned(text, seed)) {
                error = "--seed needs a whole number, not '" + Quoted(text) + "'";
                return std::nullopt;
            }
            line.seed = seed;
        } else if (flag == "--data-dir") {
            if (!value(text)) return std::nullopt;
            if (text.empty()) {
                error = "--data-dir needs a directory";
                return std::nullopt;
            }
            line.dataDir = text;
        } else if (flag == "--dt") {
            if (!value(text)) return std::nullopt;
            // Parsed into a local first, so the 1/60 default stays until a valid time replaces it.
            float seconds = 0.0f;
            if (!ParseSeconds(text, seconds)) {
                error = "--dt needs a frame time in seconds from 0.0001 to 1, not '" + Quoted(text) + "'";
                return std::nullopt;
            }
            line.frameTime = seconds;
        } else {
            // Quotes the argument as typed, with any =value part, since flag has lost that by now.
            error = "unknown argument '" + Quoted(arguments[i]) + "'";
            return std::nullopt;
        }
    }
    // Waits for the end of the loop because --console may come after --record. Asking for --help
    // does not lift this rule.
    if ((!line.record.empty() || !line.replay.empty()) && !line.console) {
        error = "--record and --replay work on the console's input: they need --console";
        return std::nullopt;
    }
    // --help and --version are let through because they only print and exit, so nothing has to
    // drive the game.
    if (line.headless && !line.console && !line.help && !line.version) {
        error = "--headless needs --console: without a window, the console is what drives the game";
        return std::nullopt;
    }
    return line;
}

}  // namespace app
