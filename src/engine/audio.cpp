/*
 * Keeps each source's playback state in terms of the game clock and passes changes on to the
 * output, if there is one. The position follows from an offset, the moment it was taken and the
 * pitch, so nothing has to be asked of the device. A group's volume reaches its sources through an
 * event that makes them recompute their gain.
 */
#include "engine/audio.h"

#include <algorithm>
#include <cmath>

#include "engine/per_run.h"
#include "platform/assets.h"
#include "platform/log.h"

namespace korvel {

void AudioGroup::SetDecibels(float decibels) {
    // Stored before the event, because the listeners read it back.
    _decibels = decibels;
    _changed();
}

AudioSource::AudioSource(AudioGroup* group) : _group(group), _channel(Audio()._channels++) {
    if (_group) _group->_changed.Add(*this, &AudioSource::UpdateGain);
    UpdateGain();
}

AudioSource::~AudioSource() {
    Stop();
}

void AudioSource::Play(std::string_view clip, Seconds offset) {
    // Stopping first silences the channel even when the new clip cannot be loaded.
    Stop();
    auto& audio = Audio();
    _voice.clip = AudioSystem::Clip(clip);
    if (!_voice.clip) return;
    _offset = std::max(offset, Seconds());
    _since = Time::Now();
    // A one-shot whose offset lies past its end is not sent. A looping one wraps: 5 s into a 2 s
    // clip starts at 1 s.
    if (audio._output && IsPlaying()) audio._output->Play(_channel, _voice, Position());
    // The output keeps a copy of its own, and a piece of music is a megabyte.
    _voice.clip = std::make_shared<const AudioClip>(_voice.clip->Outline());
    audio.Played(std::string(clip));
}

void AudioSource::Stop() {
    if (_voice.clip && Audio()._output) Audio()._output->Stop(_channel);
    _voice.clip.reset();
}

bool AudioSource::IsPlaying() const {
    return _voice.clip && (_voice.loop || Played() < Length());
}

Seconds AudioSource::Position() const {
    return IsPlaying() ? Seconds(std::fmod(Played().count(), Length().count())) : Seconds();
}

Seconds AudioSource::Length() const {
    return _voice.clip ? _voice.clip->Length() : Seconds();
}

void AudioSource::SetVolume(float volume) {
    _volume = std::clamp(volume, 0.f, 1.f);
    UpdateGain();
}

void AudioSource::SetPitch(float pitch) {
    Change(&Voice::pitch, std::max(pitch, 0.f));
}

void AudioSource::SetLoop(bool loop) {
    Change(&Voice::loop, loop);
}

void AudioSource::UpdateGain() {
    const float decibels = _group ? _group->Decibels() : 0;
    // At -20 decibels a volume of 0.5 gives 0.05. Silence must be exactly 0, since the speakers
    // sleep only when a playing loop has no gain.
    Change(&Voice::gain, decibels > AudioGroup::kSilence ? _volume * std::pow(10.f, decibels / 20) : 0.f);
}

Seconds AudioSource::Played() const {
    return _offset + (Time::Now() - _since) * _voice.pitch;
}

// The position is settled first, so that a new pitch or loop flag does not apply to the time gone by.
template <class T>
void AudioSource::Change(T Voice::* setting, T value) {
    if (_voice.*setting == value) return;
    // A one-shot that has run out must lose its clip here, or the fresh `_since` below would make
    // it count as playing again.
    if (!IsPlaying()) Stop();
    // Taken while the old setting still holds. After 4 s at pitch 1, a change to 2 goes on from 4
    // s instead of jumping to 8.
    _offset = Position();
    _since = Time::Now();
    _voice.*setting = value;
    if (_voice.clip && Audio()._output) Audio()._output->Adjust(_channel, _voice);
}

void AudioSystem::SetPaused(bool paused) {
    if (_output) _output->SetPaused(paused);
}

// Reads and decodes the file anew on each call. A failure is logged and comes back as null, which
// Play takes as nothing to play.
std::shared_ptr<const AudioClip> AudioSystem::Clip(std::string_view name) {
    try {
        const auto file = platform::ReadAsset(fmt::format("assets/sounds/{}.wav", name));
        return std::make_shared<AudioClip>(AudioClip::Decode(std::string(name), file));
    } catch (const std::exception& error) {
        Log::Error("Cannot play \"{}\": {}", name, error.what());
        return {};
    }
}

AudioSystem& Audio() {
    static PerRun<AudioSystem> audio;
    return *audio;
}

}  // namespace korvel
