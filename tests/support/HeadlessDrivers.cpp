// Every test program runs without a screen or a sound card: SDL's dummy video
// and audio drivers are chosen before any test starts, unless the person
// running the tests asked for others. (ctest's ENVIRONMENT property cannot
// carry both variables to discovered gtest cases: the list is split.)
#include <cstdlib>

namespace {

struct HeadlessDrivers {
  HeadlessDrivers() {
    constexpr int kKeepExisting = 0;
    setenv("SDL_VIDEODRIVER", "dummy", kKeepExisting);
    setenv("SDL_AUDIODRIVER", "dummy", kKeepExisting);
  }
};

const HeadlessDrivers kHeadlessDrivers;

}  // namespace
