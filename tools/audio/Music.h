#pragma once
// The soundtrack's pieces, composed as note data in tools/audio/music.json
// and played by FluidSynth through a General MIDI soundfont. A looping piece
// is played twice and its second pass kept, so the reverb and the notes
// ringing over its end are in its start: the loop joins without a seam. A
// piece that does not loop keeps its ringing tail and fades at the very end.
//
// Note data, per track: "notes" is a list of tokens "C4:1" (pitch and beats),
// "C4+E4+G4:2" (a chord), "r:1" (a rest), each with an optional velocity
// "!90", and groups "[ ... ]x2"; "chords" with a "style" ("pad", "arp",
// "pulse", "bass") lays chord names ("Am", "F#m7", "Bb") out as held chords,
// arpeggios (the "pattern" of chord-tone indices, one per "step" beats),
// repeated chords or roots. Drum tracks name kick K, snare S, hat H, crash C,
// low tom L, high tom T, timpani-like floor tom F, roll R.

#include <map>
#include <string>

#include "Effects.h"

namespace audiotool {

// nullopt-free: a piece that cannot be read is reported and left out.
std::map<std::string, Made> MakeMusic(const std::string& scoreFile, const std::string& soundfont);

}  // namespace audiotool
