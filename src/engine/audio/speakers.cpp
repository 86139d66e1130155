#include <algorithm>
#include <condition_variable>
#include <cstdlib>
#include <functional>
#include <map>
#include <mutex>
#include <string_view>
#include <thread>
#include <utility>

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>
#include <fmt/core.h>
#include <sys/mman.h>
#include <unistd.h>

#include "engine/audio/output.h"

namespace korvel {
namespace {

constexpr ALCint kMixingRate = 22050;

class OpenAlDevice {
public:
    OpenAlDevice() {
        if (!_device) return;
        // Head-related filtering would colour sounds that have no place in space.
        // We use no effects, and room for them in every voice takes megabytes.
        // The game's sounds are made at one rate (tools/sounds), so mixing at it resamples nothing and mixes half of
        // what a common output rate would; the system converts the sum once. Nor do our few soft sounds need a limiter.
        constexpr ALCint kAttributes[] = {
            ALC_HRTF_SOFT, ALC_FALSE, ALC_MAX_AUXILIARY_SENDS, 0, ALC_FREQUENCY, kMixingRate, ALC_OUTPUT_LIMITER_SOFT,
            ALC_FALSE,     0};
        _context = alcCreateContext(_device, kAttributes);
        alcMakeContextCurrent(_context);
    }
    OpenAlDevice(const OpenAlDevice&) = delete;
    OpenAlDevice& operator=(const OpenAlDevice&) = delete;

    ~OpenAlDevice() {
        if (_context) {
            while (!_sources.empty()) Stop(_sources.begin()->first);
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(_context);
        }
        if (_device) alcCloseDevice(_device);
    }

    bool IsOpen() const { return _context != nullptr; }
    bool IsMixing() const { return _mixing; }

    void Play(int channel, const Voice& voice, Seconds offset) {
        Stop(channel);
        ALuint& source = _sources[channel];
        alGenSources(1, &source);
        alSourcei(source, AL_BUFFER, static_cast<ALint>(NewBuffer(*voice.clip)));
        alSourcef(source, AL_SEC_OFFSET, static_cast<float>(offset.count()));
        Adjust(channel, voice);
        alSourcePlay(source);
    }

    void Adjust(int channel, const Voice& voice) {
        const auto source = _sources.find(channel);
        if (source == _sources.end()) return;
        alSourcef(source->second, AL_GAIN, voice.gain);
        alSourcef(source->second, AL_PITCH, voice.pitch);
        alSourcei(source->second, AL_LOOPING, voice.loop);
    }

    void Stop(int channel) {
        const auto source = _sources.extract(channel);
        if (!source) return;
        ALint attached = 0;
        alGetSourcei(source.mapped(), AL_BUFFER, &attached);
        alDeleteSources(1, &source.mapped());
        const auto buffer = static_cast<ALuint>(attached);
        alDeleteBuffers(1, &buffer);
    }

    void SetPaused(bool paused) { _paused = paused; }

    void Wake() {
        if (!_paused && HasWork()) SetMixing(true);
    }

    void SleepIfIdle() {
        if (_paused || !HasWork()) SetMixing(false);
    }

    bool IsPaused() const { return _paused; }

private:
    // A muted one-shot still has to run out, or its rest would be heard after the next unmuting.
    bool HasWork() const {
        return std::ranges::any_of(_sources, [](const auto& entry) {
            ALint state = 0, loop = 0;
            ALfloat gain = 0;
            alGetSourcei(entry.second, AL_SOURCE_STATE, &state);
            alGetSourcei(entry.second, AL_LOOPING, &loop);
            alGetSourcef(entry.second, AL_GAIN, &gain);
            return state == AL_PLAYING && (gain > 0 || !loop);
        });
    }

    void SetMixing(bool mixing) {
        if (std::exchange(_mixing, mixing) != mixing) (mixing ? alcDeviceResumeSOFT : alcDevicePauseSOFT)(_device);
    }

    // Copying even a piece of music takes a millisecond, which is cheaper than keeping every sound ever played.
    static ALuint NewBuffer(const AudioClip& clip) {
        ALuint buffer = 0;
        alGenBuffers(1, &buffer);
        alBufferData(buffer, AL_FORMAT_MONO16, clip.samples.data(),
                     static_cast<ALsizei>(clip.samples.size() * sizeof(std::int16_t)), clip.rate);
        return buffer;
    }

    ALCdevice* _device = alcOpenDevice(nullptr);
    ALCcontext* _context = nullptr;
    std::map<int, ALuint> _sources;
    bool _mixing = true, _paused = false;
};

class Speakers final : public AudioOutput {
public:
    void Play(int channel, const Voice& voice, Seconds offset) override {
        Post([=](OpenAlDevice& device) { device.Play(channel, voice, offset); });
    }
    void Adjust(int channel, const Voice& voice) override {
        Post([=](OpenAlDevice& device) { device.Adjust(channel, voice); });
    }
    void Stop(int channel) override {
        Post([=](OpenAlDevice& device) { device.Stop(channel); });
    }
    void SetPaused(bool paused) override {
        Post([=](OpenAlDevice& device) { device.SetPaused(paused); });
    }

private:
    using Command = std::function<void(OpenAlDevice&)>;

    // Long enough that the device is not stopped and started between two cards.
    static constexpr auto kIdleTime = 3s;

    void Post(Command command) {
        const std::scoped_lock lock(_mutex);
        _commands.push_back(std::move(command));
        _posted.notify_one();
    }

    std::vector<Command> AwaitCommands(const std::stop_token& stop, bool mayTimeOut) {
        std::unique_lock lock(_mutex);
        const auto any = [this] { return !_commands.empty(); };
        mayTimeOut ? _posted.wait_for(lock, stop, kIdleTime, any) : _posted.wait(lock, stop, any);
        return std::exchange(_commands, {});
    }

    void Serve(const std::stop_token& stop) {
        OpenAlDevice device;
        while (!stop.stop_requested()) {
            const auto commands = AwaitCommands(stop, device.IsOpen() && device.IsMixing());
            if (!device.IsOpen()) continue;
            for (const auto& command : commands) command(device);
            commands.empty() || device.IsPaused() ? device.SleepIfIdle() : device.Wake();
        }
    }

    std::mutex _mutex;
    std::condition_variable_any _posted;
    std::vector<Command> _commands;
    std::jthread _thread{[this](const std::stop_token& stop) { Serve(stop); }};
};

// The mixer wakes once or twice a period, and in a still menu with the music on those wake-ups were two fifths of what
// the game cost. OpenAL Soft's default of three periods of 23 ms suits games that answer every move with a sound; two
// of 46 ms delay a card's sound by 23 ms more, 93 ms in all, which still reads as at once, and halve the wake-ups. This
// OpenAL takes the period only from a configuration file, read when the first device opens, so the file is one in
// memory, loaded after the system's and the user's; a user who names a file of their own keeps it.
void AskForLongerPeriods() {
    if (std::getenv("ALSOFT_CONF")) return;
    const int file = memfd_create("openal-periods", MFD_CLOEXEC);
    if (file < 0) return;
    // The sizes are counted at 44.1 kHz and scaled to the rate that the context asks for.
    constexpr std::string_view kSettings = "[general]\nperiod_size = 2048\nperiods = 2\n";
    if (write(file, kSettings.data(), kSettings.size()) != static_cast<ssize_t>(kSettings.size())) {
        close(file);
        return;
    }
    // The file stays open for as long as the variable names it.
    setenv("ALSOFT_CONF", fmt::format("/proc/self/fd/{}", file).c_str(), /*replace=*/0);
}

}  // namespace

std::unique_ptr<AudioOutput> OpenSpeakers() {
    // Probing for a sound card that is not there fills the terminal with complaints. A sound server may still answer.
    if (access("/dev/snd", F_OK) != 0) setenv("ALSOFT_DRIVERS", "-alsa,-oss,-sndio,-port,-null,", /*replace=*/0);
    AskForLongerPeriods();
    return std::make_unique<Speakers>();
}

}  // namespace korvel
