// What the sound costs. The mixer's callback with the soundtrack and the
// four ambience layers streaming and 32 one-shots playing (the figure to
// hold: at most 1 ms of one core per 10 ms of audio, a "core_share" of 0.1); the
// decoding the stream feeder does on its own thread; and what starting the
// sound costs the first frames: reading the event list, opening the device
// and starting the soundtrack, and reading a one-shot the first time it plays.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <vector>

#include "engine/Audio/AudioSystem.h"
#include "engine/Audio/Mixer.h"
#include "engine/Audio/MixerBackend.h"
#include "engine/Audio/OggReader.h"
#include "engine/Audio/OggStream.h"
#include "engine/Audio/SoundLoader.h"
#include "engine/Audio/StreamFeeder.h"
#include "engine/Core/Assets.h"
#include "engine/Core/Log.h"

namespace {

constexpr int kBlock = engine::MixerBackend::kBlockFrames;

std::shared_ptr<engine::OggStream> Stream(const char* file) {
    return engine::OggStream::Open(engine::Assets::Path("audio") / file, true);
}

void BM_MixerCallback(benchmark::State& state) {
    engine::Log::SetStderrLevel(engine::LogLevel::Silent);
    const int oneShots = static_cast<int>(state.range(0));
    engine::Mixer mixer;
    engine::StreamFeeder feeder;
    std::vector<std::shared_ptr<engine::OggStream>> streams = {Stream("music/battle.ogg"), Stream("music/night.ogg"),
                                                               Stream("ambience/day.ogg"), Stream("ambience/night.ogg"),
                                                               Stream("ambience/rain.ogg"), Stream("ambience/snowstorm.ogg")};
    for (auto& stream : streams) {
        feeder.Add(stream);
        const int voice = mixer.PlayStream(stream, 0.5f, 0.0f);
        mixer.SetFilter(voice, 0.6f);  // the muffle on: the dearer path
    }
    const char* sounds[] = {"sfx/human_hit.ogg", "sfx/wolf_bite.ogg", "sfx/human_attack.ogg", "sfx/spider_hit.ogg"};
    std::vector<std::shared_ptr<const engine::Sound>> loaded;
    for (const char* sound : sounds) loaded.push_back(std::make_shared<const engine::Sound>(*engine::SoundLoader::Load(sound)));
    for (int i = 0; i < oneShots; ++i) {
        mixer.Play(loaded[static_cast<std::size_t>(i) % loaded.size()], true, 0.7f, -1.0f + 2.0f * static_cast<float>(i) / 32.0f);
    }
    std::vector<std::int16_t> out(static_cast<std::size_t>(kBlock) * 2);
    for (auto _ : state) {
        mixer.Mix(out.data(), kBlock);
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["voices"] = mixer.voiceCount();
    // The share of one core the callback takes: seconds of work per second of
    // audio. The target, 1 ms per 10 ms of audio, is a share of 0.1.
    state.counters["core_share"] = benchmark::Counter(static_cast<double>(kBlock) / engine::Sound::kRate,
                                                      benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.SetItemsProcessed(state.iterations() * kBlock);
}
BENCHMARK(BM_MixerCallback)->Arg(0)->Arg(32)->Unit(benchmark::kMicrosecond);

void BM_StreamDecode(benchmark::State& state) {
    engine::Log::SetStderrLevel(engine::LogLevel::Silent);
    std::vector<std::int16_t> sink(static_cast<std::size_t>(engine::OggStream::kRingFrames) * 2);
    std::int64_t frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto stream = Stream("music/battle.ogg");
        state.ResumeTiming();
        frames += stream->Fill();  // a second of audio
        benchmark::DoNotOptimize(stream->Read(sink.data(), engine::OggStream::kRingFrames));
    }
    state.SetItemsProcessed(frames);  // frames a second: divide by 44100 for "times real time"
}
BENCHMARK(BM_StreamDecode)->Unit(benchmark::kMillisecond);

void BM_LoadDefinitions(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(engine::AudioSystem::LoadDefinitions());
}
BENCHMARK(BM_LoadDefinitions)->Unit(benchmark::kMillisecond);

// Opening the device (SDL's dummy driver here): done with the platform,
// before the first scene is built.
void BM_OpenTheDevice(benchmark::State& state) {
    engine::Log::SetStderrLevel(engine::LogLevel::Silent);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    for (auto _ : state) {
        std::string error;
        auto backend = engine::MixerBackend::Open(error);
        if (!backend) {
            state.SkipWithError(error.c_str());
            break;
        }
        benchmark::DoNotOptimize(backend.get());
    }
}
BENCHMARK(BM_OpenTheDevice)->Unit(benchmark::kMillisecond)->Iterations(20);

// Starting the soundtrack on its first section (opening the file, decoding
// its first second): what the boot scene's first frame waits for.
void BM_StartTheSoundtrack(benchmark::State& state) {
    engine::Log::SetStderrLevel(engine::LogLevel::Silent);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::string error;
    auto backend = engine::MixerBackend::Open(error);
    if (!backend) {
        state.SkipWithError(error.c_str());
        return;
    }
    engine::AudioSystem audio(std::move(backend), engine::AudioSystem::LoadDefinitions());
    for (auto _ : state) {
        engine::EventInstance music = audio.CreateInstance("event:/Music/Soundtrack");
        music.SetParameter("Transition_1", 5.0f);
        music.Start();
        benchmark::DoNotOptimize(music.isPlaying());
        state.PauseTiming();
        music.Stop();
        music.Release();
        audio.Update(0.0f);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartTheSoundtrack)->Unit(benchmark::kMillisecond);

// A one-shot's file read and decoded the first time it plays.
void BM_FirstOneShot(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(engine::SoundLoader::Load("sfx/wolf_announcement.ogg"));
}
BENCHMARK(BM_FirstOneShot)->Unit(benchmark::kMillisecond);

}  // namespace
