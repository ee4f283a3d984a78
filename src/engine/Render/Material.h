#pragma once
// Named shader-style properties of a renderer: colours and floats by name
// ("_ColorTop", "_Middle"...). Tweens animate them through the setters.

#include <map>
#include <string>

#include "engine/Core/Math.h"

namespace engine {

class Material {
public:
    void SetColor(const std::string& name, Color value) { mColors[name] = value; }
    Color GetColor(const std::string& name, Color fallback = {}) const;
    void SetFloat(const std::string& name, float value) { mFloats[name] = value; }
    float GetFloat(const std::string& name, float fallback = 0.0f) const;
    bool HasProperty(const std::string& name) const { return mColors.contains(name) || mFloats.contains(name); }

private:
    std::map<std::string, Color> mColors;
    std::map<std::string, float> mFloats;
};

}  // namespace engine
