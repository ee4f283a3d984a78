// Fuzzes the preference store's reader with any bytes as its file: it must
// load or set the file aside and start from nothing, never crash or hang,
// and what it loads must save and load again to the same values.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/Core/Log.h"
#include "engine/Storage/PreferenceStore.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    namespace fs = std::filesystem;
    static const fs::path folder = [] {
        engine::Log::SetStderrLevel(engine::LogLevel::Silent);
        fs::path made = fs::temp_directory_path() / ("hearthglow-fuzz-prefs-" + std::to_string(::getpid()));
        fs::create_directories(made);
        return made;
    }();
    const fs::path path = folder / "preferences.json";
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) fs::remove_all(entry.path());
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    {
        engine::PreferenceStore store(path);
        if (!store.Save()) __builtin_trap();
        engine::PreferenceStore again(path);
        if (again.values() != store.values()) __builtin_trap();
    }
    engine::Log::Drain();
    return 0;
}
