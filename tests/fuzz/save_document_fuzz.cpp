// Fuzzes the save document reader: any text, as found under a save slot's
// key, must come back as a slot or as nothing (damaged), never a crash, a
// hang or undefined behaviour; a slot read back must write and read again
// to the same slot.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/Core/Log.h"
#include "game/World/SaveDocument.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (engine::Log::SetStderrLevel(engine::LogLevel::Silent), true);
    (void)quiet;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::optional<game::SaveData> slot = game::SaveDocument::Parse(text, "SaveSlot1");
    if (slot) {
        const std::optional<game::SaveData> again =
            game::SaveDocument::Parse(game::SaveDocument::Serialize(*slot), "SaveSlot1");
        if (!again || !(*again == *slot)) __builtin_trap();
    }
    engine::Log::Drain();
    return 0;
}
