#pragma once
// The game's one-shots, each made by a recipe of Dsp.h: interface ticks,
// people's voices and blows, monsters, the final battle's fighters, building
// and world sounds. Keys are file names under assets/audio without ".ogg".

#include <map>
#include <string>

#include "Dsp.h"

namespace audiotool {

struct Made {
    Buffer left, right;  // right empty: mono
};

std::map<std::string, Made> MakeEffects();

}  // namespace audiotool
