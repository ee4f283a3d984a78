/*
 * Looks properties up by name; an unset name yields the caller's fallback and, unlike operator[],
 * adds no entry to the map.
 */
#include "engine/Render/Material.h"

namespace engine {

Color Material::GetColor(const std::string& name, Color fallback) const {
    auto found = mColors.find(name);
    return found == mColors.end() ? fallback : found->second;
}

float Material::GetFloat(const std::string& name, float fallback) const {
    auto found = mFloats.find(name);
    return found == mFloats.end() ? fallback : found->second;
}

}  // namespace engine
