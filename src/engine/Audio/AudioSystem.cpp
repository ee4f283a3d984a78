/*
 * Plays events by path: an Instance holds the state of one event, and its strands hold the backend
 * voices that sound for it. EventInstance handles look their instance up by id on each call, so a
 * handle to a freed instance does nothing. Start opens the voices, Advance moves fades and drops
 * ended strands, and Refresh computes volume, pan and filter from parameters, buses and listener.
 * Setters refresh at once, while section changes and bus changes take effect in the next Update,
 * which must therefore run every frame.
 */
#include "engine/Audio/AudioSystem.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/Audio/MixerBackend.h"
#include "engine/Audio/SilentBackend.h"
#include "engine/Audio/SoundLoader.h"
#include "engine/Core/Assets.h"
#include "engine/Core/Log.h"
#include "engine/Render/Camera.h"
#include "engine/Scene/Transform.h"

namespace engine {

// The system built last becomes the current one. Instances keep pointers into mDefinitions and the
// bus maps, so those must not lose entries while instances live.
AudioSystem::AudioSystem(std::unique_ptr<AudioBackend> backend, AudioDefinitions definitions)
    : mBackend(std::move(backend)), mDefinitions(std::move(definitions)) {
    mBuses.emplace("bus:/", AudioBus("bus:/"));
    // For "bus:/Music/Menu" this makes that bus, "bus:/Music" and "bus:/". emplace leaves a bus
    // that already exists untouched, so the order of the list does not matter.
    for (const std::string& path : mDefinitions.buses) {
        // Every enclosing bus exists too, so a parent's mute reaches its children.
        for (std::string bus = path; !bus.empty(); bus = AudioBus::ParentPath(bus)) mBuses.emplace(bus, AudioBus(bus));
    }
    for (const auto& [path, event] : mDefinitions.events) {
        if (!mBuses.contains(event.bus)) Log::Warning("audio event '", path, "' uses the unknown bus '", event.bus, "'");
    }
    sCurrent = this;
}

// Voices are stopped while the backend still exists. sCurrent is cleared only if it still points
// here, so destroying an older system leaves a newer one current.
AudioSystem::~AudioSystem() {
    for (auto& [id, instance] : mInstances) StopInstance(instance);
    if (sCurrent == this) sCurrent = nullptr;
}

AudioDefinitions AudioSystem::LoadDefinitions() {
    std::optional<nlohmann::json> document = Assets::LoadJson("audio/events.json");
    return document ? AudioDefinitions::FromJson(*document) : AudioDefinitions{};
}

std::unique_ptr<AudioSystem> AudioSystem::Create(bool wantDevice) {
    std::unique_ptr<AudioBackend> backend;
    if (wantDevice) {
        std::string error;
        backend = MixerBackend::Open(error);
        if (!backend) Log::Warning("no audio device (", error, "); the game runs on without sound");
    }
    if (!backend) backend = std::make_unique<SilentBackend>();
    return std::make_unique<AudioSystem>(std::move(backend), LoadDefinitions());
}

// The constructor sets sCurrent, so building the fallback is enough. If a real system came and
// went since, a new fallback replaces the old one; the new one is built first, so the old
// destructor finds sCurrent pointing elsewhere and leaves it.
AudioSystem& AudioSystem::Get() {
    if (sCurrent == nullptr) {
        static std::unique_ptr<AudioSystem> fallback;
        fallback = std::make_unique<AudioSystem>(std::make_unique<SilentBackend>(), LoadDefinitions());
    }
    return *sCurrent;
}

// An unknown path is reported once and gives a default handle. A created instance is silent and
// stays in mInstances until it is released and inactive.
EventInstance AudioSystem::CreateInstance(const std::string& eventPath) {
    auto found = mDefinitions.events.find(eventPath);
    if (found == mDefinitions.events.end()) {
        if (mReported.insert(eventPath).second) Log::Warning("no audio event '", eventPath, "'");
        return EventInstance();
    }
    Instance instance;
    // The counter is shared by all systems, so a handle from a destroyed system cannot match an
    // instance of a later one.
    instance.id = sNextId++;
    instance.definition = &found->second;
    instance.buses = &BusChain(found->second.bus);
    // Copies exactly the defined names, which gives both maps the same keys in the same order.
    // Refresh steps through them side by side and depends on this.
    for (const auto& [name, parameter] : found->second.parameters) instance.parameters[name] = parameter.defaultValue;
    const long id = instance.id;
    mInstances.emplace(id, std::move(instance));
    return EventInstance(id);
}

// The position is set before Start so that the first Refresh already uses it. Release lets Update
// free the instance once it ends. A layered or sectioned event does not end by itself and plays on
// until something stops it, such as the voice limit.
void AudioSystem::PlayOneShot(const std::string& eventPath, Vector3 position) {
    EventInstance instance = CreateInstance(eventPath);
    instance.Set3DPosition(position);
    instance.Start();
    instance.Release();
}

AudioBus* AudioSystem::GetBus(const std::string& busPath) {
    auto found = mBuses.find(busPath);
    if (found != mBuses.end()) return &found->second;
    if (mReported.insert(busPath).second) Log::Warning("no audio bus '", busPath, "'");
    return nullptr;
}

std::map<std::string, int> AudioSystem::soundingCounts() const {
    std::map<std::string, int> counts;
    for (const auto& [id, instance] : mInstances) {
        if (Sounding(instance)) ++counts[instance.definition->path];
    }
    return counts;
}

// A section that has played out without looping is still named here, since the index changes only
// when the value moves on or the instance stops.
std::string AudioSystem::SectionOf(const EventInstance& handle) const {
    auto found = mInstances.find(handle.id());
    if (found == mInstances.end() || !found->second.active || found->second.section < 0) return {};
    return found->second.definition->sections[static_cast<std::size_t>(found->second.section)].name;
}

// Comparing floats exactly works because Advance clamps the gain to the target, so a finished fade
// lands on it.
bool AudioSystem::Fading(const EventInstance& handle) const {
    auto found = mInstances.find(handle.id());
    if (found == mInstances.end()) return false;
    for (const Strand& strand : found->second.strands) {
        if (strand.gain != strand.target) return true;
    }
    return false;
}

AudioSystem::Instance* AudioSystem::Find(long id) {
    auto found = mInstances.find(id);
    return found == mInstances.end() ? nullptr : &found->second;
}

// A failed load is cached too, as a null pointer, so a broken file is tried once and not at every
// play.
std::shared_ptr<const Sound> AudioSystem::SoundFor(const std::string& source) {
    auto found = mSounds.find(source);
    if (found != mSounds.end()) return found->second;
    std::optional<Sound> sound = SoundLoader::Load(source);
    std::shared_ptr<const Sound> shared = sound ? std::make_shared<const Sound>(std::move(*sound)) : nullptr;
    mSounds.emplace(source, shared);
    return shared;
}

// Returns the voice, negative if a stream could not be opened. The zeros are only starting values;
// callers rely on a Refresh in the same Start or Update to set the real volume and pan. "synth:"
// sounds have no file to stream and go through SoundFor.
int AudioSystem::PlaySource(const AudioEventDefinition& definition, const std::string& source, bool loop) {
    // Silence needs only a file's length, which its header tells: decoding
    // every sound a headless game plays would cost more than the game itself.
    const bool lengthOnly = mBackend->silent() && source.ends_with(".ogg");
    if ((definition.stream || lengthOnly) && !source.starts_with("synth:")) {
        const int voice = mBackend->PlayStream(Assets::Path("audio") / source, loop, 0.0f, 0.0f);
        if (voice < 0 && mReported.insert(source).second) {
            Log::Error("the sound '", source, "' cannot be ", lengthOnly ? "read" : "streamed", "; its event is silent");
        }
        return voice;
    }
    return mBackend->Play(SoundFor(source), loop, 0.0f, 0.0f);
}

// Not the same as active: a sectioned event whose value lies in no section is active but has
// nothing sounding once the fade is over.
bool AudioSystem::Sounding(const Instance& instance) const {
    for (const Strand& strand : instance.strands) {
        if (strand.voice >= 0 && mBackend->IsPlaying(strand.voice)) return true;
    }
    return false;
}

// Start calls this after stopping the instance and before marking it active. With a limit of 3 and
// instances 4, 7 and 9 sounding, starting 12 stops 4, which leaves two and room for the new one.
// Active instances that make no sound do not count and are not stopped.
void AudioSystem::LimitVoices(const Instance& starting) {
    const int limit = starting.definition->maxVoices;
    if (limit <= 0) return;
    // Instances are kept by id, so the first ones found are the oldest.
    // A copy: stopping an instance takes it off the list.
    const std::vector<long> ids = mActiveOf[starting.definition];
    if (ids.size() < static_cast<std::size_t>(limit)) return;  // never more sounding than active
    int sounding = 0;
    for (const long id : ids) {
        const Instance* other = Find(id);
        if (other != nullptr && other != &starting && Sounding(*other)) ++sounding;
    }
    for (const long id : ids) {
        if (sounding < limit) break;
        Instance* other = Find(id);
        if (other == nullptr || other == &starting || !Sounding(*other)) continue;
        StopInstance(*other);
        --sounding;
    }
}

// The active flag and mActiveOf change together only here, so the list holds exactly the active
// instances. It is sorted by id for the binary search; restarting an old instance therefore puts
// it back in its old place, and it counts as oldest again.
void AudioSystem::SetActive(Instance& instance, bool active) {
    if (instance.active == active) return;
    instance.active = active;
    std::vector<long>& ids = mActiveOf[instance.definition];
    const auto at = std::lower_bound(ids.begin(), ids.end(), instance.id);
    if (active) {
        ids.insert(at, instance.id);
    } else if (at != ids.end() && *at == instance.id) {
        ids.erase(at);
    }
}

// Cuts the sound off without a fade and may be called on a stopped instance. Parameters, position
// and volume stay, so a later Start uses them. The section is reset so that Start chooses one
// afresh.
void AudioSystem::StopInstance(Instance& instance) {
    for (Strand& strand : instance.strands) {
        if (strand.voice >= 0) mBackend->Stop(strand.voice);
    }
    instance.strands.clear();
    instance.section = -1;
    SetActive(instance, false);
}

// Starting a playing instance restarts it: its old voices must be gone before LimitVoices counts,
// or they would be lost when new strands are added. If an event has both layers and sections, the
// layers win.
void AudioSystem::Start(Instance& instance) {
    StopInstance(instance);
    LimitVoices(instance);
    SetActive(instance, true);
    const AudioEventDefinition& definition = *instance.definition;
    if (!definition.layers.empty()) {
        for (std::size_t i = 0; i < definition.layers.size(); ++i) {
            instance.strands.push_back(Strand{PlaySource(definition, definition.layers[i].sound, true), static_cast<int>(i)});
        }
    } else if (!definition.sections.empty()) {
        ChooseSection(instance, /*fade=*/false);
    } else {
        instance.strands.push_back(Strand{PlaySource(definition, definition.sound, definition.loop)});
    }
    // Gives the new voices their level now; without it they would stay at the starting zeros until
    // the next Update.
    Refresh(instance);
}

// Moves the instance to the section its parameter picks. Start passes fade as false to begin at
// full gain; Advance passes true each frame, which does nothing while the section stays the same.
void AudioSystem::ChooseSection(Instance& instance, bool fade) {
    const AudioEventDefinition& definition = *instance.definition;
    auto value = instance.parameters.find(definition.sectionParameter);
    const int section = definition.SectionAt(value != instance.parameters.end() ? value->second : 0.0f);
    // With fade set, the same section is left alone even when no strand remains, which is what
    // keeps a finished non-looping section from starting again each frame.
    if (section == instance.section && (fade || !instance.strands.empty() || section < 0)) return;
    // The section being entered sets the time for both directions: a fade of 4 gives a rate of
    // 0.25 per second. Going to no section takes 2 seconds, and a fade of 0 switches at once.
    const float seconds = section >= 0 ? definition.sections[static_cast<std::size_t>(section)].fade : 2.0f;
    const float rate = fade && seconds > 0.0f ? 1.0f / seconds : 0.0f;
    // Strands still fading from an earlier change are included, so quick moves through several
    // sections can leave more than two strands sounding for a while.
    for (Strand& strand : instance.strands) {
        strand.target = 0.0f;
        strand.rate = rate;
    }
    instance.section = section;
    if (section < 0) return;
    const AudioSectionDefinition& part = definition.sections[static_cast<std::size_t>(section)];
    if (part.sound.empty()) return;
    Strand strand{PlaySource(definition, part.sound, part.loop), section};
    strand.gain = rate > 0.0f ? 0.0f : 1.0f;
    strand.rate = rate;
    instance.strands.push_back(strand);
}

// Sections are chosen before the gains move, so a new strand takes its first fade step in the same
// frame. At rate 0.25 and 0.1 seconds a gain moves by 0.025, and min and max stop it from passing
// the target.
void AudioSystem::Advance(Instance& instance, float seconds) {
    if (instance.active && !instance.definition->sections.empty()) ChooseSection(instance, /*fade=*/true);
    for (auto it = instance.strands.begin(); it != instance.strands.end();) {
        Strand& strand = *it;
        if (strand.rate <= 0.0f) {
            strand.gain = strand.target;
        } else if (strand.gain < strand.target) {
            strand.gain = std::min(strand.target, strand.gain + strand.rate * seconds);
        } else {
            strand.gain = std::max(strand.target, strand.gain - strand.rate * seconds);
        }
        const bool playing = strand.voice >= 0 && mBackend->IsPlaying(strand.voice);
        // A gain of 0 alone is not enough to drop a strand, because one fading in also starts at
        // 0; its target must be 0 as well. Strands whose voice failed or ended go too.
        if (!playing || (strand.target == 0.0f && strand.gain == 0.0f)) {
            if (playing) mBackend->Stop(strand.voice);
            it = instance.strands.erase(it);
            continue;
        }
        ++it;
    }
    // A plain event has ended with its one sound; layered and sectioned ones play until stopped.
    if (instance.definition->layers.empty() && instance.definition->sections.empty() && instance.strands.empty()) {
        SetActive(instance, false);
    }
}

// Instances keep a pointer to the returned vector, which stays valid because a std::map does not
// move its elements. A bus that was never made is skipped, but its known parents still apply.
const std::vector<const AudioBus*>& AudioSystem::BusChain(const std::string& busPath) {
    auto found = mBusChains.find(busPath);
    if (found != mBusChains.end()) return found->second;
    // The buses are all made in the constructor, so the chain never changes.
    std::vector<const AudioBus*> chain;
    for (std::string bus = busPath; !bus.empty(); bus = AudioBus::ParentPath(bus)) {
        auto known = mBuses.find(bus);
        if (known != mBuses.end()) chain.push_back(&known->second);
    }
    return mBusChains.emplace(busPath, std::move(chain)).first->second;
}

// Volumes multiply along the chain: 0.5 on the event's bus and 0.8 on the master give 0.4. One
// muted bus makes the result 0 whatever the others hold.
float AudioSystem::BusGain(const Instance& instance) {
    float gain = 1.0f;
    for (const AudioBus* bus : *instance.buses) {
        if (bus->mute()) return 0.0f;
        gain *= bus->volume();
    }
    return gain;
}

Vector3 AudioSystem::ListenerPosition() const {
    if (mListener) return *mListener;
    const Camera* camera = Camera::main();
    return camera != nullptr ? camera->transform().position() : Vector3{};
}

// A position set by hand wins at once. Before the first Update no frame listener is stored, so the
// camera is asked directly.
Vector3 AudioSystem::CurrentListener() const {
    if (mListener) return *mListener;
    return mFrameListener ? *mFrameListener : ListenerPosition();
}

void AudioSystem::Refresh(Instance& instance) {
    if (instance.strands.empty()) return;
    const AudioEventDefinition& definition = *instance.definition;
    float volume = definition.volume * instance.volume * BusGain(instance);
    float filter = 0.0f;
    // The instance holds exactly the definition's parameters, in the same order.
    auto parameter = definition.parameters.begin();
    // The two iterators advance together and only one is checked against the end, so a name added
    // to instance.parameters alone would pair values with wrong curves and run past the
    // definition's map.
    for (auto value = instance.parameters.begin(); value != instance.parameters.end(); ++value, ++parameter) {
        volume *= parameter->second.VolumeAt(value->second);
        if (value->first == definition.filterParameter) filter = value->second;
    }
    float pan = 0.0f;
    if (definition.spatial) {
        const Vector3 offset = instance.position - CurrentListener();
        const float distance = std::sqrt(offset.x * offset.x + offset.y * offset.y);
        const float span = definition.maxDistance - definition.minDistance;
        // With min 4 and max 30, a distance of 17 gives 1 - 13 / 26 = 0.5. Nearer than min the
        // term exceeds 1 and is clamped to full volume. An offset of 15 to the side pans by 15 /
        // 30 = 0.5.
        volume *= std::clamp(1.0f - (distance - definition.minDistance) / span, 0.0f, 1.0f);
        pan = std::clamp(offset.x / definition.maxDistance, -1.0f, 1.0f);
    }
    // Halfway through a cross-fade both gains are 0.5 and both levels about 0.71, whose squares
    // add up to 1. The strand's part is the layer index only for layered events.
    for (const Strand& strand : instance.strands) {
        if (strand.voice < 0) continue;
        // Equal power: a section fading out and one fading in keep the sum's loudness.
        float level = strand.gain >= 1.0f ? 1.0f : std::sin(strand.gain * 1.5707963f);
        if (!definition.layers.empty()) {
            const AudioLayerDefinition& layer = definition.layers[static_cast<std::size_t>(strand.part)];
            auto value = instance.parameters.find(layer.parameter);
            level *= layer.LevelAt(value != instance.parameters.end() ? value->second : 0.0f);
        }
        mBackend->SetVoice(strand.voice, volume * level, pan);
        mBackend->SetFilter(strand.voice, filter);
    }
}

// The listener is stored before the loop because each Refresh reads it. Advance comes before the
// release check so that an instance that ended this frame is freed this frame. One that was never
// released stays and can be started again.
void AudioSystem::Update(float seconds) {
    mBackend->Update(seconds);
    mFrameListener = ListenerPosition();
    for (auto it = mInstances.begin(); it != mInstances.end();) {
        Instance& instance = it->second;
        Advance(instance, seconds);
        if (instance.released && !instance.active) {
            it = mInstances.erase(it);
            continue;
        }
        Refresh(instance);
        ++it;
    }
}

// ---- EventInstance --------------------------------------------------------

bool EventInstance::isValid() const { return mId != 0 && AudioSystem::Get().Find(mId) != nullptr; }

void EventInstance::Start() {
    AudioSystem& system = AudioSystem::Get();
    if (auto* instance = system.Find(mId)) system.Start(*instance);
}

void EventInstance::Stop() {
    AudioSystem& system = AudioSystem::Get();
    if (auto* instance = system.Find(mId)) system.StopInstance(*instance);
}

// Only sets a flag: the sound plays on and the handle keeps working until the instance is inactive
// and Update frees it.
void EventInstance::Release() {
    AudioSystem& system = AudioSystem::Get();
    if (auto* instance = system.Find(mId)) instance->released = true;
}

// A layered or sectioned event counts as playing until it is stopped, even in silence; a plain one
// only while its voice sounds.
bool EventInstance::isPlaying() const {
    AudioSystem& system = AudioSystem::Get();
    const auto* instance = system.Find(mId);
    if (instance == nullptr || !instance->active) return false;
    const AudioEventDefinition& definition = *instance->definition;
    return !definition.layers.empty() || !definition.sections.empty() || system.Sounding(*instance);
}

// A name the event does not define is reported once per event and never stored, which keeps the
// two parameter maps matched. The new value changes volume and filter here, but a section change
// waits for Advance.
void EventInstance::SetParameter(const std::string& name, float value) {
    AudioSystem& system = AudioSystem::Get();
    auto* instance = system.Find(mId);
    if (instance == nullptr) return;
    auto definition = instance->definition->parameters.find(name);
    if (definition == instance->definition->parameters.end()) {
        if (system.mReported.insert(instance->definition->path + "#" + name).second) {
            Log::Warning("audio event '", instance->definition->path, "' has no parameter '", name, "'");
        }
        return;
    }
    float& current = instance->parameters[name];
    const float clamped = definition->second.Clamp(value);
    if (current == clamped) return;  // set every frame by many callers; nothing to redo
    current = clamped;
    system.Refresh(*instance);
}

float EventInstance::GetParameter(const std::string& name) const {
    auto* instance = AudioSystem::Get().Find(mId);
    if (instance == nullptr) return 0.0f;
    auto found = instance->parameters.find(name);
    return found == instance->parameters.end() ? 0.0f : found->second;
}

void EventInstance::Set3DPosition(Vector3 position) {
    AudioSystem& system = AudioSystem::Get();
    if (auto* instance = system.Find(mId)) {
        if (instance->position == position) return;
        instance->position = position;
        system.Refresh(*instance);
    }
}

void EventInstance::SetVolume(float volume) {
    AudioSystem& system = AudioSystem::Get();
    if (auto* instance = system.Find(mId)) {
        const float clamped = std::clamp(volume, 0.0f, 1.0f);
        if (instance->volume == clamped) return;
        instance->volume = clamped;
        system.Refresh(*instance);
    }
}

// Reads the first strand only. During a cross-fade that is the oldest one, so this is the volume
// of the section fading out.
float EventInstance::playingVolume() const {
    AudioSystem& system = AudioSystem::Get();
    const auto* instance = system.Find(mId);
    if (instance == nullptr || instance->voice() < 0) return 0.0f;
    return system.mBackend->VoiceVolume(instance->voice());
}

}  // namespace engine
