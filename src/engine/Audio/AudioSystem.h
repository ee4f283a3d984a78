#pragma once
// The game's audio middleware: events by path ("event:/UI/Click") with
// named parameters, start/stop/release and a 3D position; one-shots at a
// position; buses by path with mute and volume. Definitions come from
// assets/audio/events.json; sounds play through a backend: our mixer on an SDL audio device, or
// silence for headless runs and machines without an audio device (the
// game runs on, with one diagnostic).
//
// The listener follows the main camera unless a position is set. Update()
// runs once a frame: it moves the cross-fades of layered and sectioned
// events (in real time, so the music still moves in a paused game),
// recomputes every voice's volume, pan and low-pass, and frees released
// instances that have ended. A missing or broken sound file is named once
// in the log and its event stays silent.

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Audio/AudioBackend.h"
#include "engine/Audio/AudioBus.h"
#include "engine/Audio/AudioEventDefinition.h"
#include "engine/Audio/EventInstance.h"
#include "engine/Core/Math.h"

namespace engine {

class AudioSystem {
public:
    AudioSystem(std::unique_ptr<AudioBackend> backend, AudioDefinitions definitions);
    ~AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    // A device-backed system when wantDevice and one opens, else silent.
    static std::unique_ptr<AudioSystem> Create(bool wantDevice);
    static AudioDefinitions LoadDefinitions();
    // The current system; a silent one with the game's definitions when no
    // other exists (tests of game rules, tools).
    static AudioSystem& Get();

    [[nodiscard]] EventInstance CreateInstance(const std::string& eventPath);
    void PlayOneShot(const std::string& eventPath, Vector3 position = {});
    // nullptr (reported) for a path that names no bus.
    AudioBus* GetBus(const std::string& busPath);
    void SetListenerPosition(Vector3 position) { mListener = position; }
    void Update(float seconds);

    bool silent() const { return mBackend->silent(); }
    AudioBackend& backend() { return *mBackend; }
    const AudioDefinitions& definitions() const { return mDefinitions; }
    const std::map<std::string, AudioBus>& buses() const { return mBuses; }
    std::size_t instanceCount() const { return mInstances.size(); }
    // How many instances of each event sound now, by path.
    std::map<std::string, int> soundingCounts() const;
    // The name of the section an instance plays ("" for silence or none).
    std::string SectionOf(const EventInstance& instance) const;
    // True while one of the instance's sounds is still fading.
    bool Fading(const EventInstance& instance) const;

private:
    friend class EventInstance;
    // One sound of an instance: the only one of a plain event, a layer, or a
    // section fading in or out.
    struct Strand {
        int voice = -1;
        int part = -1;        // layer or section index
        float gain = 1.0f;    // of the cross-fade
        float target = 1.0f;
        float rate = 0.0f;    // gain per second towards target
    };
    struct Instance {
        long id = 0;
        const AudioEventDefinition* definition = nullptr;
        // The event's bus and the buses around it, innermost first.
        const std::vector<const AudioBus*>* buses = nullptr;
        // The event's parameters, in the order of definition->parameters.
        std::map<std::string, float> parameters;
        Vector3 position;
        float volume = 1.0f;
        std::vector<Strand> strands;
        int section = -1;     // the section playing (sectioned events)
        bool active = false;  // started and not stopped
        bool released = false;
        int voice() const { return strands.empty() ? -1 : strands.front().voice; }
    };

    Instance* Find(long id);
    void SetActive(Instance& instance, bool active);
    void Start(Instance& instance);
    void StopInstance(Instance& instance);
    bool Sounding(const Instance& instance) const;
    int PlaySource(const AudioEventDefinition& definition, const std::string& source, bool loop);
    void ChooseSection(Instance& instance, bool fade);
    void Advance(Instance& instance, float seconds);
    // Makes room for one more voice of the instance's event.
    void LimitVoices(const Instance& starting);
    void Refresh(Instance& instance);
    static float BusGain(const Instance& instance);
    const std::vector<const AudioBus*>& BusChain(const std::string& busPath);
    std::shared_ptr<const Sound> SoundFor(const std::string& source);
    Vector3 ListenerPosition() const;
    // The listener as this frame's Update found it (the camera is looked up
    // once a frame, not once per voice).
    Vector3 CurrentListener() const;

    static inline AudioSystem* sCurrent = nullptr;
    static inline long sNextId = 1;
    std::unique_ptr<AudioBackend> mBackend;
    AudioDefinitions mDefinitions;
    std::map<std::string, AudioBus> mBuses;
    std::map<long, Instance> mInstances;
    // Each event's active instances by id (oldest first), for the voice
    // limit: a crowd's one-shots are stopped as new ones start, so these
    // lists stay about as long as the limit.
    std::unordered_map<const AudioEventDefinition*, std::vector<long>> mActiveOf;
    std::map<std::string, std::vector<const AudioBus*>> mBusChains;
    std::optional<Vector3> mFrameListener;
    std::map<std::string, std::shared_ptr<const Sound>> mSounds;
    std::set<std::string> mReported;
    std::optional<Vector3> mListener;
};

}  // namespace engine
