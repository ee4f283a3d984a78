#pragma once
// The sizes of a strip of cards along the bottom of the panel area, which the
// village panels (assets/scenes/panels.json) and the workers tab
// (assets/scenes/workers.json) both carry under "strip", and the colour
// entries of those files. The defaults are the files' values.

#include "engine/Core/Math.h"

namespace game {

class JsonReader;

struct CardStripTuning {
    float height = 300.0f;
    float padding = 14.0f;
    float spacing = 16.0f;  // between cards
    float sideMargin = 24.0f;

    // Reads the "strip" object of a panel file; what it lacks keeps its value.
    void Read(JsonReader& file);
    // A card's height: the strip's less its padding and the room for the
    // focus ring around the card.
    float CardHeight() const;

    // A colour "#RRGGBB" or "#RRGGBBAA" under `key`; a faulty one is reported
    // and `colour` kept.
    static void ReadColor(JsonReader& reader, const char* key, engine::Color& colour);
};

}  // namespace game
