#include "app/Application.h"

#include "engine/Engine.h"

namespace app {

int Application::Main(int, char**) {
    engine::Engine engine;
    return 0;
}

}  // namespace app
