#pragma once
// Shared by the engine and game tests: a fixture that runs a real Engine with
// one empty scene loaded, a fixed frame time and a quiet logger, and taps on
// the interface as a player makes them, plus a component that records its
// lifecycle calls into a shared journal.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Core/Log.h"
#include "engine/Engine.h"
#include "engine/Input/Input.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "engine/UI/UIInspector.h"

namespace enginetest {

inline constexpr float kFrame = 1.0f / 60.0f;

using Journal = std::vector<std::string>;

// Writes "<label>.<call>" into the journal for every lifecycle call.
class Recorder : public engine::Component {
public:
    Recorder(Journal& journal, std::string label) : mJournal(journal), mLabel(std::move(label)) {}

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

    const std::string& label() const { return mLabel; }

private:
    void Note(const char* call) { mJournal.push_back(mLabel + "." + call); }
    Journal& mJournal;
    std::string mLabel;
};

inline int Count(const Journal& journal, std::string_view entry) {
    return static_cast<int>(std::count(journal.begin(), journal.end(), entry));
}

class EngineTest : public ::testing::Test {
protected:
    EngineTest() {
        engine::Log::SetStderrLevel(engine::LogLevel::Silent);
        engine::Log::Drain();
        mEngine.scenes().Register("Test", [](engine::Scene&) {});
        mEngine.scenes().LoadSceneNow("Test");
    }
    ~EngineTest() override { engine::Log::SetStderrLevel(engine::LogLevel::Info); }

    engine::Scene& scene() { return *mEngine.scenes().active(); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) mEngine.Frame(kFrame);
    }
    // The frames of that many seconds, to the nearest frame.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5f)); }
    // A tap on the one shown control whose path ends so, as a player makes
    // it: down in one frame, up in the next. Empty when the tap was made,
    // else why it could not be.
    std::string Press(const std::string& path) {
        const engine::UIPressTarget target = engine::UIInspector::PreparePress(path);
        if (!target.error.empty()) return target.error;
        engine::Input::PointerDown(target.point);
        Frames(1);
        engine::Input::PointerUp(target.point);
        Frames(1);
        return {};
    }
    // True when a diagnostic written since the last call contains the text.
    static bool Logged(std::string_view text) {
        const std::vector<std::string> lines = engine::Log::Drain();
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& line) { return line.find(text) != std::string::npos; });
    }

    // Declared before the engine so that it outlives the scene teardown, in
    // which recorders still write their OnDisable and OnDestroy.
    Journal mJournal;
    engine::Engine mEngine;
};

}  // namespace enginetest
