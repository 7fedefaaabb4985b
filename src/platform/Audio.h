#pragma once
#include <cstdint>
#include <memory>

class AudioBackend;
class RecordingAudioBackend;

// The process's sound output. Until a front end installs its own backend, sounds go to a recording
// backend, so headless runs and tests can read what was played.
class Audio {
public:
    static AudioBackend& backend();
    static void SetBackend(std::unique_ptr<AudioBackend> backend);
    // The recording backend in use; null while a front end's backend is installed.
    static RecordingAudioBackend* recording();
    // A fresh id for a sound.
    static uint64_t NewVoice();
    // A fresh recording backend (between tests).
    static void Reset();
};

// Device vibration, through the audio backend (it owns the device's outputs).
class Handheld {
public:
    static void Vibrate();
};
