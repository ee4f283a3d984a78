/*
 * Turns a JSON score into stereo sample buffers, one map entry for each piece that can be read.
 * Every track is parsed into one flat list of notes timed in beats, either token by token or by
 * laying out chord names. Rendering then converts the beats to seconds, sorts note starts and ends
 * into one timeline and pulls samples from FluidSynth between them. A single synthesizer serves
 * all pieces, so each render ends by resetting it. The parsers report bad text by throwing, which
 * costs only the piece concerned.
 */
#include "Music.h"

#include <fluidsynth.h>

#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace audiotool {
namespace {

// Start and length are in beats from the start of the piece; only Render knows the tempo.
struct Note {
    double beat = 0.0;
    double beats = 1.0;
    int channel = 0;
    int key = 60;
    int velocity = 80;
};

// Gives the MIDI key of a name such as "C4": 0 + 12 * 5 = 60; "Bb3" is 11 - 1 + 48 = 58.
// Accidentals are added after the letter, so "Cb4" is 59, just below C4. A missing octave makes
// std::stoi throw.
int PitchOf(const std::string& name) {
    static const int kSteps[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (name.empty() || name[0] < 'A' || name[0] > 'G') throw std::runtime_error("bad pitch '" + name + "'");
    int pitch = kSteps[name[0] - 'A'];
    std::size_t i = 1;
    while (i < name.size() && (name[i] == '#' || name[i] == 'b')) pitch += name[i++] == '#' ? 1 : -1;
    const int octave = std::stoi(name.substr(i));
    return pitch + 12 * (octave + 1);
}

// "Am7" -> root pitch class and intervals.
std::vector<int> ChordTones(const std::string& chord, int octave) {
    std::size_t i = 1;
    while (i < chord.size() && (chord[i] == '#' || chord[i] == 'b')) ++i;
    // The root borrows PitchOf by having the octave appended: "F#m7" at octave 3 becomes "F#3",
    // key 54, and the remaining "m7" gives 54, 57, 61, 64.
    const int root = PitchOf(chord.substr(0, i) + std::to_string(octave));
    const std::string quality = chord.substr(i);
    std::vector<int> steps{0, 4, 7};
    if (quality == "m") steps = {0, 3, 7};
    else if (quality == "7") steps = {0, 4, 7, 10};
    else if (quality == "maj7") steps = {0, 4, 7, 11};
    else if (quality == "m7") steps = {0, 3, 7, 10};
    else if (quality == "dim") steps = {0, 3, 6};
    else if (quality == "sus4") steps = {0, 5, 7};
    else if (quality == "sus2") steps = {0, 2, 7};
    else if (!quality.empty()) throw std::runtime_error("unknown chord '" + chord + "'");
    for (int& s : steps) s += root;
    return steps;
}

// ReadNotes expands a lone "R" into a roll itself, before it would get here.
int Drum(char name) {
    switch (name) {
        case 'K': return 36;
        case 'S': return 38;
        case 'H': return 42;
        case 'C': return 49;
        case 'L': return 45;
        case 'T': return 50;
        case 'F': return 41;
        case 'R': return 38;
        default: throw std::runtime_error(std::string("unknown drum '") + name + "'");
    }
}

// Expands "[ a b ]x2" groups into a flat token list.
std::vector<std::string> Expand(const std::string& text) {
    std::istringstream in(text);
    // One token list per open group, with the finished text at the bottom. Brackets must stand
    // apart as tokens: "[ a [ b ]x2 ]x2" becomes a b b a b b.
    std::vector<std::vector<std::string>> stack(1);
    std::string token;
    while (in >> token) {
        if (token == "|") continue;
        if (token == "[") {
            stack.emplace_back();
        } else if (token.rfind("]x", 0) == 0 || token == "]") {
            const int times = token == "]" ? 1 : std::stoi(token.substr(2));
            // The group is taken off before it is copied into its parent. A "]" without a partner
            // pops the bottom list, which is how the empty stack below reveals it.
            std::vector<std::string> group = std::move(stack.back());
            stack.pop_back();
            if (stack.empty()) throw std::runtime_error("unbalanced ]");
            for (int t = 0; t < times; ++t) stack.back().insert(stack.back().end(), group.begin(), group.end());
        } else {
            stack.back().push_back(token);
        }
    }
    if (stack.size() != 1) throw std::runtime_error("unbalanced [");
    return stack.front();
}

// Appends one track's notes to out and returns its length in beats, trailing rests included.
// "C4+E4:2!90" sounds both keys at the same beat for 2 beats at velocity 90, then moves the cursor
// on by 2.
double ReadNotes(const std::string& text, int channel, int velocity, bool drums, std::vector<Note>& out) {
    double beat = 0.0;
    for (const std::string& token : Expand(text)) {
        const std::size_t colon = token.find(':');
        if (colon == std::string::npos) throw std::runtime_error("token '" + token + "' has no ':beats'");
        std::string what = token.substr(0, colon), rest = token.substr(colon + 1);
        int v = velocity;
        if (const std::size_t bang = rest.find('!'); bang != std::string::npos) {
            v = std::stoi(rest.substr(bang + 1));
            rest = rest.substr(0, bang);
        }
        const double beats = std::stod(rest);
        if (what != "r") {
            std::stringstream parts(what);
            std::string part;
            while (std::getline(parts, part, '+')) {
                if (drums && part == "R") {
                    // A roll: sixteenths swelling over the note.
                    const int hits = std::max(1, static_cast<int>(beats * 4));
                    for (int h = 0; h < hits; ++h) {
                        // Velocity climbs from half of v towards v: with v = 80 over 2 beats there
                        // are 8 hits, the first at 40 and the last at 40 + 560 / 16 = 75.
                        out.push_back({beat + h * 0.25, 0.2, channel, 38, std::min(127, v / 2 + v * h / (2 * hits))});
                    }
                    continue;
                }
                // A drum hit has a fixed short length; its token's beats only set when the next
                // token starts.
                out.push_back({beat, drums ? 0.25 : beats, channel, drums ? Drum(part[0]) : PitchOf(part), v});
            }
        }
        beat += beats;
    }
    return beat;
}

// Every chord lasts the track's "beats", so the returned length is the number of chords times that
// value.
double ReadChords(const nlohmann::json& track, int channel, int velocity, std::vector<Note>& out) {
    const std::string style = track.value("style", "pad");
    const double length = track.value("beats", 4.0), step = track.value("step", 0.5);
    const int octave = track.value("octave", 3);
    std::vector<int> pattern = track.value("pattern", std::vector<int>{0, 1, 2, 3});
    double beat = 0.0;
    for (const std::string& chord : Expand(track.at("chords").get<std::string>())) {
        const std::vector<int> tones = ChordTones(chord, octave);
        if (style == "pad") {
            for (int key : tones) out.push_back({beat, length, channel, key, velocity});
        } else if (style == "bass") {
            // The small tolerance stops an extra hit when steps add up inexactly: ten steps of 0.1
            // sum to slightly less than 1. Notes last 0.9 of a step, so the repeated key is
            // released before it is struck again.
            for (double b = 0.0; b < length - 1e-9; b += step) out.push_back({beat + b, step * 0.9, channel, tones[0] - 12, velocity});
        } else if (style == "pulse") {
            for (double b = 0.0; b < length - 1e-9; b += step) {
                for (int key : tones) out.push_back({beat + b, step * 0.8, channel, key, velocity});
            }
        } else if (style == "arp") {
            // Counted afresh for each chord, so the pattern restarts with every chord change.
            int i = 0;
            for (double b = 0.0; b < length - 1e-9; b += step, ++i) {
                const int index = pattern[static_cast<std::size_t>(i) % pattern.size()];
                const int n = static_cast<int>(tones.size());
                // Indices past the last chord tone continue an octave up: for "Am" at octave 3
                // (57, 60, 64), index 3 gives tone 0 plus 12, key 69.
                const int key = tones[static_cast<std::size_t>(index % n)] + 12 * (index / n);
                out.push_back({beat + b, step * 1.5, channel, key, velocity});
            }
        } else {
            throw std::runtime_error("unknown chord style '" + style + "'");
        }
        beat += length;
    }
    return beat;
}

Made Render(fluid_synth_t* synth, const std::vector<Note>& notes, const std::map<int, int>& programs, double bpm,
            double beats, bool loop) {
    for (const auto& [channel, program] : programs) {
        // The General MIDI drum channel keeps its default kit, so a drum track's "program" has no
        // effect.
        if (channel == 9) continue;
        fluid_synth_program_change(synth, channel, program);
    }
    struct Event {
        double seconds;
        bool on;
        // Points into the caller's list, which must stay unchanged while the events are in use.
        const Note* note;
    };
    const double secondsPerBeat = 60.0 / bpm, pieceSeconds = beats * secondsPerBeat;
    // A loop plays three times: the second pass is kept, and the start of the
    // third is folded over its beginning, since the synthesizer's modulation
    // does not repeat exactly from pass to pass.
    const int passes = loop ? 3 : 1;
    constexpr double kFold = 0.05;
    std::vector<Event> events;
    for (int pass = 0; pass < passes; ++pass) {
        for (const Note& note : notes) {
            const double start = pass * pieceSeconds + note.beat * secondsPerBeat;
            events.push_back({start, true, &note});
            events.push_back({start + note.beats * secondsPerBeat, false, &note});
        }
    }
    // At equal times a release goes before a start. The other way round, a key repeated without a
    // gap would be silenced as soon as it was struck.
    std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
        return a.seconds < b.seconds || (a.seconds == b.seconds && !a.on && b.on);
    });
    // A loop needs two full passes plus the fold; later events of the third pass add no samples. A
    // piece played once gets 3 seconds to ring out.
    const auto total = static_cast<std::size_t>((loop ? 2.0 * pieceSeconds + kFold : pieceSeconds + 3.0) * kRate);
    Made out{Buffer(total, 0.0f), Buffer(total, 0.0f)};
    std::size_t done = 0;
    // Renders up to an absolute frame, not by a count, so an event at or before the current
    // position adds nothing, and the cap at total keeps writes inside the buffers.
    auto renderTo = [&](std::size_t frame) {
        while (done < frame && done < total) {
            const int n = static_cast<int>(std::min<std::size_t>({frame - done, total - done, 4096}));
            fluid_synth_write_float(synth, n, out.left.data() + done, 0, 1, out.right.data() + done, 0, 1);
            done += static_cast<std::size_t>(n);
        }
    };
    for (const Event& event : events) {
        renderTo(static_cast<std::size_t>(event.seconds * kRate));
        if (event.on) {
            fluid_synth_noteon(synth, event.note->channel, event.note->key, event.note->velocity);
        } else {
            fluid_synth_noteoff(synth, event.note->channel, event.note->key);
        }
    }
    renderTo(total);
    // Channel -1 means all channels. The reset keeps voices and controller values from leaking
    // into the next piece.
    fluid_synth_all_notes_off(synth, -1);
    fluid_synth_system_reset(synth);
    if (loop) {
        // Keep the second pass: it already holds what rang over from the first.
        const auto start = static_cast<std::size_t>(Frames(static_cast<float>(pieceSeconds)));
        // Taken as the difference of two positions, so that start + length falls exactly where the
        // third pass begins, free of a separate rounding.
        const auto length = static_cast<std::size_t>(Frames(static_cast<float>(2.0 * pieceSeconds))) - start;
        const auto fold = static_cast<std::size_t>(Frames(static_cast<float>(kFold)));
        for (Buffer* channel : {&out.left, &out.right}) {
            Buffer& c = *channel;
            Buffer kept(c.begin() + static_cast<std::ptrdiff_t>(start), c.begin() + static_cast<std::ptrdiff_t>(start + length));
            // The loop's start fades in under the true continuation of its end.
            for (std::size_t i = 0; i < fold && start + length + i < c.size(); ++i) {
                // At i = 0 the result is wholly the sample that followed the last kept one, so the
                // jump back to the start is continuous.
                const float x = static_cast<float>(i) / static_cast<float>(fold);
                kept[i] = kept[i] * x + c[start + length + i] * (1.0f - x);
            }
            c = std::move(kept);
        }
    } else {
        const std::size_t fade = static_cast<std::size_t>(Frames(1.0f));
        // Runs backwards from the last sample, which becomes zero, up to full level one second
        // earlier.
        for (std::size_t i = 0; i < fade; ++i) {
            const float g = static_cast<float>(i) / static_cast<float>(fade);
            out.left[total - 1 - i] *= g;
            out.right[total - 1 - i] *= g;
        }
    }
    return out;
}

}  // namespace

// Returns an empty map if the score or soundfont cannot be loaded. A repeated piece name replaces
// the earlier entry.
std::map<std::string, Made> MakeMusic(const std::string& scoreFile, const std::string& soundfont) {
    std::map<std::string, Made> music;
    std::ifstream in(scoreFile);
    // With exceptions off, a missing or malformed file yields a discarded value, which fails the
    // is_object test below.
    nlohmann::json score = nlohmann::json::parse(in, nullptr, false);
    if (!score.is_object() || !score.contains("pieces")) {
        std::cerr << "render_audio: " << scoreFile << " is not a score (no \"pieces\")\n";
        return music;
    }
    fluid_settings_t* settings = new_fluid_settings();
    // Settings are filled in before the synthesizer is created from them, and must outlive it:
    // both exits delete the synthesizer first.
    fluid_settings_setnum(settings, "synth.sample-rate", kRate);
    fluid_settings_setnum(settings, "synth.gain", 0.4);
    fluid_settings_setint(settings, "synth.reverb.active", 1);
    fluid_settings_setnum(settings, "synth.reverb.room-size", 0.7);
    fluid_settings_setnum(settings, "synth.reverb.damp", 0.3);
    fluid_settings_setnum(settings, "synth.reverb.width", 0.8);
    fluid_settings_setnum(settings, "synth.reverb.level", 0.35);
    fluid_synth_t* synth = new_fluid_synth(settings);
    if (fluid_synth_sfload(synth, soundfont.c_str(), 1) == FLUID_FAILED) {
        std::cerr << "render_audio: cannot load the soundfont " << soundfont << "\n";
        delete_fluid_synth(synth);
        delete_fluid_settings(settings);
        return music;
    }
    for (const auto& piece : score["pieces"]) {
        const std::string name = piece.value("name", "");
        try {
            std::vector<Note> notes;
            std::map<int, int> programs;
            double beats = 0.0;
            // Only melodic tracks use up a number: the first nine get 0 to 8, the tenth gets 10,
            // and all drum tracks share 9.
            int channel = 0;
            for (const auto& track : piece.at("tracks")) {
                const bool drums = track.value("drums", false);
                int ch = 9;
                if (!drums) {
                    if (channel == 9) ++channel;  // General MIDI keeps channel 10 for drums
                    ch = channel++;
                }
                programs[ch] = track.value("program", 0);
                // Controller 7 is channel volume. It goes straight to the synthesizer and holds
                // until Render's closing reset, so it must be sent before rendering.
                fluid_synth_cc(synth, ch, 7, track.value("volume", 100));
                const int velocity = track.value("velocity", 80);
                const double length = track.contains("chords") ? ReadChords(track, ch, velocity, notes)
                                                               : ReadNotes(track.at("notes").get<std::string>(), ch, velocity, drums, notes);
                // The longest track sets the length and shorter ones stay silent for the rest; an
                // explicit "beats" on the piece overrides this.
                beats = std::max(beats, length);
            }
            beats = piece.value("beats", beats);
            music["music/" + name] = Render(synth, notes, programs, piece.at("tempo").get<double>(), beats, piece.value("loop", true));
            std::cout << "  music/" << name << ": " << beats << " beats\n";
        } catch (const std::exception& fault) {
            std::cerr << "render_audio: piece '" << name << "': " << fault.what() << "\n";
        }
    }
    delete_fluid_synth(synth);
    delete_fluid_settings(settings);
    return music;
}

}  // namespace audiotool
