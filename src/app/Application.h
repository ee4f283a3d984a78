#pragma once
// The game program: parses the command line, then runs either the windowed
// game or the headless automation console.

namespace app {

class Application {
public:
    static int Main(int argc, char** argv);
};

}  // namespace app
