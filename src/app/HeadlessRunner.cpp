/*
 * Runs a console over a runtime that outlives it and returns the console's result.
 */
#include "app/HeadlessRunner.h"

#include <iostream>

#include "app/Console/Console.h"

namespace app {

int RunHeadlessConsole(const RuntimeOptions& options) {
    GameRuntime runtime(options);
    Console console(runtime);
    return console.Run(std::cin, std::cout);
}

}  // namespace app
