/*
 * Holds the process's one audio backend, created as a recording backend on first use and replaced
 * by SetBackend, where null brings a new recording one.
 */
#include "platform/Audio.h"

#include "platform/ProcessReset.h"
#include "platform/RecordingAudioBackend.h"

namespace {
std::unique_ptr<AudioBackend>& Installed() {
    static std::unique_ptr<AudioBackend> backend = std::make_unique<RecordingAudioBackend>();
    static const bool registered = (ProcessReset::Register(&Audio::Reset), true);
    (void)registered;
    return backend;
}
// Reset leaves this counter alone, so ids from an earlier backend are not given out again; the
// first id is 1, leaving 0 unused.
uint64_t lastVoice = 0;
}  // namespace

AudioBackend& Audio::backend() { return *Installed(); }

void Audio::SetBackend(std::unique_ptr<AudioBackend> backend) {
    Installed() = backend ? std::move(backend) : std::make_unique<RecordingAudioBackend>();
}

RecordingAudioBackend* Audio::recording() { return dynamic_cast<RecordingAudioBackend*>(Installed().get()); }

uint64_t Audio::NewVoice() { return ++lastVoice; }

void Audio::Reset() {
    Installed() = std::make_unique<RecordingAudioBackend>();
}

void Handheld::Vibrate() { Audio::backend().Vibrate(); }
