// Where sound goes. The sources keep all state themselves, so the game runs the same with no output at all.
#pragma once

#include <memory>

#include "engine/audio/clip.h"

namespace korvel {

struct Voice {
    std::shared_ptr<const AudioClip> clip;
    float gain = 1;
    float pitch = 1;
    bool loop = false;
};

class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    // Cuts what that channel was playing.
    virtual void Play(int channel, const Voice& voice, Seconds offset) = 0;
    virtual void Adjust(int channel, const Voice& voice) = 0;
    virtual void Stop(int channel) = 0;
    virtual void SetPaused(bool paused) = 0;
};

// The system's default device. It is opened and driven on a thread of its own, so no call waits for it, and it sleeps
// while nothing can be heard. Without a device it drops what it is given.
std::unique_ptr<AudioOutput> OpenSpeakers();

}  // namespace korvel
