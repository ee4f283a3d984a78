#pragma once
// The console tests' fixture: a headless game runtime on a data folder of
// the test's own (emptied before and after the test), the console on it,
// and the diagnostics kept off the test's output. A test that prepares the
// data folder first starts the runtime itself.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>

#include "app/Console/Console.h"
#include "app/GameRuntime.h"
#include "engine/Core/Log.h"

namespace apptest {

class ConsoleFixture : public ::testing::Test {
protected:
    // `folder` names the tests' data folders in the temporary directory.
    explicit ConsoleFixture(std::string folder) : mFolder(std::move(folder)) {}

    void SetUp() override {
        engine::Log::SetStderrLevel(engine::LogLevel::Silent);
        mDataDir = std::filesystem::temp_directory_path() /
                   ("hearthglow-" + mFolder + "-" + std::to_string(::getpid()) + "-" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(mDataDir);
    }
    void TearDown() override {
        Stop();
        std::filesystem::remove_all(mDataDir);
        engine::Log::SetLevel(engine::LogLevel::Info);
        engine::Log::SetStderrLevel(engine::LogLevel::Info);
    }

    // A runtime and its console on the data folder, as the command line
    // starts them (`verbose`: its --verbose).
    void Start(bool verbose = false) {
        app::RuntimeOptions options;
        options.headless = true;
        options.dataDir = mDataDir;
        options.verbose = verbose;
        mRuntime = std::make_unique<app::GameRuntime>(options);
        mConsole = std::make_unique<app::Console>(*mRuntime);
    }
    void Stop() {
        mConsole.reset();
        mRuntime.reset();
    }
    nlohmann::json Send(const std::string& line) { return nlohmann::json::parse(mConsole->HandleLine(line)); }

    std::filesystem::path mDataDir;
    std::unique_ptr<app::GameRuntime> mRuntime;
    std::unique_ptr<app::Console> mConsole;

private:
    std::string mFolder;
};

}  // namespace apptest
