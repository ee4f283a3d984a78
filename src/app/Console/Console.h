#pragma once
// The automation console: one JSON object per line in, exactly one JSON
// object per line out, in order. A command that fails answers
// {"ok":false,"error":...} and changes nothing; the console keeps running.

#include <istream>
#include <ostream>
#include <string>

#include "app/Console/CommandRegistry.h"

namespace app {

class ConsoleRecorder;
class GameRuntime;

// What commands act on: the running game and the frame clock. A session
// without a game (the console fuzz target's stand-in commands) has no
// runtime and runs no frames.
class ConsoleSession {
public:
    ConsoleSession(GameRuntime* runtime, const CommandRegistry& registry) : mRuntime(runtime), mRegistry(registry) {}

    GameRuntime& runtime() { return *mRuntime; }
    const CommandRegistry& registry() const { return mRegistry; }

    // Runs one frame of the fixed headless frame time.
    void RunFrame();
    void RunFrames(long long count);

    void RequestQuit() { mQuit = true; }
    bool quitRequested() const { return mQuit; }

private:
    GameRuntime* mRuntime;
    const CommandRegistry& mRegistry;
    bool mQuit = false;
};

class Console {
public:
    explicit Console(GameRuntime& runtime);

    // Answers one input line (without its newline) with one JSON line.
    std::string HandleLine(const std::string& line);
    // Reads lines until end of input or quit; returns the exit status.
    int Run(std::istream& in, std::ostream& out);

    bool quitRequested() const { return mSession.quitRequested(); }
    CommandRegistry& registry() { return mRegistry; }

    // Every line answered by Run (or Answer) is also added to the recorder.
    void SetRecorder(ConsoleRecorder* recorder) { mRecorder = recorder; }
    // Answers one line read from input: the answer is written, flushed and recorded.
    std::string Answer(std::string line, std::ostream& out);

private:
    CommandRegistry mRegistry;
    ConsoleSession mSession;
    ConsoleRecorder* mRecorder = nullptr;
};

}  // namespace app
