#pragma once
// The ambience loops: day (wind and birds), night (crickets, a distant owl),
// rain, snowstorm, fire, water and the dungeon's cave. Each is made longer
// than its loop and its end is cross-faded into its start, so it repeats
// without a seam.

#include <map>
#include <string>

#include "Effects.h"

namespace audiotool {

std::map<std::string, Made> MakeAmbience();
// Folds the last fade seconds of a longer buffer onto its start: the result
// is length seconds long and loops seamlessly.
Buffer Loop(const Buffer& longer, float length, float fade);

}  // namespace audiotool
