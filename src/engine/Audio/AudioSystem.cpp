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

AudioSystem::AudioSystem(std::unique_ptr<AudioBackend> backend, AudioDefinitions definitions)
    : mBackend(std::move(backend)), mDefinitions(std::move(definitions)) {
    mBuses.emplace("bus:/", AudioBus("bus:/"));
    for (const std::string& path : mDefinitions.buses) {
        // Every enclosing bus exists too, so a parent's mute reaches its children.
        for (std::string bus = path; !bus.empty(); bus = AudioBus::ParentPath(bus)) mBuses.emplace(bus, AudioBus(bus));
    }
    for (const auto& [path, event] : mDefinitions.events) {
        if (!mBuses.contains(event.bus)) Log::Warning("audio event '", path, "' uses the unknown bus '", event.bus, "'");
    }
    sCurrent = this;
}

AudioSystem::~AudioSystem() {
    for (auto& [id, instance] : mInstances) {
        if (instance.voice >= 0) mBackend->Stop(instance.voice);
    }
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

AudioSystem& AudioSystem::Get() {
    if (sCurrent == nullptr) {
        static std::unique_ptr<AudioSystem> fallback;
        fallback = std::make_unique<AudioSystem>(std::make_unique<SilentBackend>(), LoadDefinitions());
    }
    return *sCurrent;
}

EventInstance AudioSystem::CreateInstance(const std::string& eventPath) {
    auto found = mDefinitions.events.find(eventPath);
    if (found == mDefinitions.events.end()) {
        if (mReported.insert(eventPath).second) Log::Warning("no audio event '", eventPath, "'");
        return EventInstance();
    }
    Instance instance;
    instance.definition = &found->second;
    for (const auto& [name, parameter] : found->second.parameters) instance.parameters[name] = parameter.defaultValue;
    const long id = sNextId++;
    mInstances.emplace(id, std::move(instance));
    return EventInstance(id);
}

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
        if (instance.voice >= 0 && mBackend->IsPlaying(instance.voice)) ++counts[instance.definition->path];
    }
    return counts;
}

AudioSystem::Instance* AudioSystem::Find(long id) {
    auto found = mInstances.find(id);
    return found == mInstances.end() ? nullptr : &found->second;
}

std::shared_ptr<const Sound> AudioSystem::SoundFor(const std::string& source) {
    auto found = mSounds.find(source);
    if (found != mSounds.end()) return found->second;
    std::optional<Sound> sound = SoundLoader::Load(source);
    std::shared_ptr<const Sound> shared = sound ? std::make_shared<const Sound>(std::move(*sound)) : nullptr;
    mSounds.emplace(source, shared);
    return shared;
}

void AudioSystem::LimitVoices(const Instance& starting) {
    const int limit = starting.definition->maxVoices;
    if (limit <= 0) return;
    // Instances are kept by id, so the first ones found are the oldest.
    int sounding = 0;
    for (const auto& [id, other] : mInstances) {
        if (other.definition == starting.definition && other.voice >= 0 && &other != &starting) ++sounding;
    }
    for (auto& [id, other] : mInstances) {
        if (sounding < limit) break;
        if (other.definition != starting.definition || other.voice < 0 || &other == &starting) continue;
        mBackend->Stop(other.voice);
        other.voice = -1;
        --sounding;
    }
}

void AudioSystem::Start(Instance& instance) {
    if (instance.voice >= 0 && mBackend->IsPlaying(instance.voice)) mBackend->Stop(instance.voice);
    instance.voice = -1;
    LimitVoices(instance);
    instance.voice = mBackend->Play(SoundFor(instance.definition->sound), instance.definition->loop, 0.0f, 0.0f);
    Refresh(instance);
}

float AudioSystem::BusGain(const std::string& busPath) const {
    float gain = 1.0f;
    for (std::string bus = busPath; !bus.empty(); bus = AudioBus::ParentPath(bus)) {
        auto found = mBuses.find(bus);
        if (found == mBuses.end()) continue;
        if (found->second.mute()) return 0.0f;
        gain *= found->second.volume();
    }
    return gain;
}

Vector3 AudioSystem::ListenerPosition() const {
    if (mListener) return *mListener;
    const Camera* camera = Camera::main();
    return camera != nullptr ? camera->transform().position() : Vector3{};
}

void AudioSystem::Refresh(Instance& instance) {
    if (instance.voice < 0) return;
    const AudioEventDefinition& definition = *instance.definition;
    float volume = definition.volume * instance.volume * BusGain(definition.bus);
    for (const auto& [name, value] : instance.parameters) volume *= definition.parameters.at(name).VolumeAt(value);
    float pan = 0.0f;
    if (definition.spatial) {
        const Vector3 offset = instance.position - ListenerPosition();
        const float distance = std::sqrt(offset.x * offset.x + offset.y * offset.y);
        const float span = definition.maxDistance - definition.minDistance;
        volume *= std::clamp(1.0f - (distance - definition.minDistance) / span, 0.0f, 1.0f);
        pan = std::clamp(offset.x / definition.maxDistance, -1.0f, 1.0f);
    }
    mBackend->SetVoice(instance.voice, volume, pan);
}

void AudioSystem::Update(float seconds) {
    mBackend->Update(seconds);
    for (auto it = mInstances.begin(); it != mInstances.end();) {
        Instance& instance = it->second;
        const bool playing = instance.voice >= 0 && mBackend->IsPlaying(instance.voice);
        if (!playing) instance.voice = -1;
        if (instance.released && !playing) {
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
    if (auto* instance = system.Find(mId); instance != nullptr && instance->voice >= 0) {
        system.mBackend->Stop(instance->voice);
        instance->voice = -1;
    }
}

void EventInstance::Release() {
    AudioSystem& system = AudioSystem::Get();
    if (auto* instance = system.Find(mId)) instance->released = true;
}

bool EventInstance::isPlaying() const {
    AudioSystem& system = AudioSystem::Get();
    const auto* instance = system.Find(mId);
    return instance != nullptr && instance->voice >= 0 && system.mBackend->IsPlaying(instance->voice);
}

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
    instance->parameters[name] = definition->second.Clamp(value);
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
        instance->position = position;
        system.Refresh(*instance);
    }
}

void EventInstance::SetVolume(float volume) {
    AudioSystem& system = AudioSystem::Get();
    if (auto* instance = system.Find(mId)) {
        instance->volume = std::clamp(volume, 0.0f, 1.0f);
        system.Refresh(*instance);
    }
}

float EventInstance::playingVolume() const {
    AudioSystem& system = AudioSystem::Get();
    const auto* instance = system.Find(mId);
    if (instance == nullptr || instance->voice < 0) return 0.0f;
    return system.mBackend->VoiceVolume(instance->voice);
}

}  // namespace engine
