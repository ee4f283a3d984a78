#pragma once
// Scene-wide rendering values: the ambient light colour that multiplies the
// world layer (white leaves it unchanged; the night darkens it).

#include "engine/Core/Math.h"

namespace engine {

class RenderSettings {
public:
    static Color ambientLight() { return sAmbientLight; }
    static void SetAmbientLight(Color color) { sAmbientLight = color; }

private:
    static inline Color sAmbientLight{1.0f, 1.0f, 1.0f, 1.0f};
};

}  // namespace engine
