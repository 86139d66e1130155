// An audio output that shows a test what each channel was last told to play.
#pragma once

#include <map>

#include "engine/audio/output.h"

namespace korvel {

struct HeardOutput : AudioOutput {
    explicit HeardOutput(std::map<int, Voice>& voices) : voices(voices) {}
    void Play(int channel, const Voice& voice, Seconds) override { voices[channel] = voice; }
    void Adjust(int channel, const Voice& voice) override {
        if (voices.contains(channel)) voices[channel] = voice;
    }
    void Stop(int channel) override { voices.erase(channel); }
    void SetPaused(bool) override {}

    std::map<int, Voice>& voices;
};

}  // namespace korvel
