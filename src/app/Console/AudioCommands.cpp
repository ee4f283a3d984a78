#include <string>

#include "app/Console/Console.h"
#include "app/Console/ConsoleCommands.h"
#include "engine/Audio/AudioSystem.h"
#include "game/Audio/DayNightAudio.h"
#include "game/Audio/SoundController.h"
#include "game/Audio/WorldMusic.h"

// What the game sounds like, in the snapshot's "music": the soundtrack's
// value and the section it plays, whether the value or a cross-fade is still
// moving, the muffle, the day-or-night flag and the value a battle returns
// to; the ambience's four levels (null outside the village); every bus with
// its mute and volume; the two switches; and how many of each one-shot
// event sound now.

namespace app {
namespace {

nlohmann::ordered_json MusicState() {
    const game::WorldMusic* music = game::WorldMusic::GetInstance();
    if (music == nullptr) return nullptr;
    engine::AudioSystem& audio = engine::AudioSystem::Get();
    nlohmann::ordered_json state;
    state["transition"] = music->transitionValueUpdate;
    state["cutoff"] = music->cutoff();
    state["section"] = audio.SectionOf(music->soundtrackEvent);
    state["fading"] = music->fading();
    state["crossFading"] = audio.Fading(music->soundtrackEvent);
    state["isDay"] = music->isDay;
    state["beforeBattle"] = music->transitionValueBeforeBattle;
    if (const game::DayNightAudio* ambience = game::DayNightAudio::GetInstance()) {
        state["ambience"] = {{"day", ambience->dayValue},
                             {"night", ambience->nightValue},
                             {"rain", ambience->rainValue},
                             {"snow", ambience->snowValue},
                             {"isDay", ambience->isDay}};
    } else {
        state["ambience"] = nullptr;
    }
    nlohmann::ordered_json buses = nlohmann::ordered_json::object();
    for (const auto& [path, bus] : audio.buses()) buses[path] = {{"mute", bus.mute()}, {"volume", bus.volume()}};
    state["buses"] = buses;
    if (const game::SoundController* switches = game::SoundController::GetInstance()) {
        state["sound"] = switches->isSoundOn();
        state["music"] = switches->isMusicOn();
    } else {
        state["sound"] = nullptr;
        state["music"] = nullptr;
    }
    nlohmann::ordered_json playing = nlohmann::ordered_json::object();
    for (const auto& [path, count] : audio.soundingCounts()) {
        const engine::AudioEventDefinition& event = audio.definitions().events.at(path);
        if (event.layers.empty() && event.sections.empty() && !event.loop) playing[path] = count;
    }
    state["oneShots"] = playing;
    state["device"] = !audio.silent();
    return state;
}

}  // namespace

void RegisterAudioCommands(CommandRegistry& registry) { registry.SetStateField("music", MusicState); }

}  // namespace app
