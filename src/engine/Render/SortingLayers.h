#pragma once
// The named sorting layers, back to front. Renderables are drawn by layer,
// then by their order inside the layer, then in creation order. The game may
// replace the list at start; an unknown name is reported once and drawn in
// "Default".

#include <string>
#include <vector>

namespace engine {

class SortingLayers {
public:
    static void Set(std::vector<std::string> namesBackToFront);
    static const std::vector<std::string>& names();
    // The layer's place in the list (0 is furthest back).
    static int IndexOf(const std::string& name);
};

}  // namespace engine
