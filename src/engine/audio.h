// Mixers and the sources that play through them. A clip is named by its path in assets/sounds: "music/table".
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/output.h"
#include "engine/event.h"

namespace korvel {

class AudioSource;

// One volume of a mixer, shared by the sources that play through it.
class AudioGroup {
public:
    static constexpr float kSilence = -80;

    float Decibels() const { return _decibels; }
    void SetDecibels(float decibels);

private:
    friend class AudioSource;

    float _decibels = 0;
    Event<> _changed;
};

struct AudioMixer {
    AudioGroup Sfx, BgMusic;
};

// Plays one clip at a time. It follows the game clock, not the device, so it behaves the same in silence.
class AudioSource : public Object {
public:
    // The group must outlive the source. Without one the source plays at its own volume.
    explicit AudioSource(AudioGroup* group = nullptr);
    ~AudioSource() override;

    // Cuts what was playing. A missing clip logs an error and leaves the source stopped.
    void Play(std::string_view clip, Seconds offset = {});
    void Stop();

    bool IsPlaying() const;
    Seconds Position() const;
    Seconds Length() const;

    float Volume() const { return _volume; }
    void SetVolume(float volume);
    void SetPitch(float pitch);
    void SetLoop(bool loop);

private:
    Seconds Played() const;
    template <class T>
    void Change(T Voice::* setting, T value);
    void UpdateGain();

    AudioGroup* _group;
    int _channel;
    Voice _voice;
    float _volume = 1;
    Seconds _offset{}, _since{};
};

class AudioSystem {
public:
    // Everything is silent until an output is handed in.
    void SetOutput(std::unique_ptr<AudioOutput> output) { _output = std::move(output); }
    void SetPaused(bool paused);

    // The name of each clip that starts, also in silence.
    Event<const std::string&> Played;

private:
    friend class AudioSource;

    static std::shared_ptr<const AudioClip> Clip(std::string_view name);

    std::unique_ptr<AudioOutput> _output;
    int _channels = 0;
};

AudioSystem& Audio();

}  // namespace korvel
