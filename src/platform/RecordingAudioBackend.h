#pragma once
#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "platform/AudioBackend.h"

// Plays nothing and writes down what is asked of it, with the frame and the real time, so tests and
// headless runs can read what was heard. A sound counts as playing until stopped, or for a non-looping
// clip until its length has passed (a clip of unknown length plays until stopped). It backs every
// headless run and the desktop game without a sound device, so it keeps only the latest kKeptRecords
// calls and forgets sounds that have ended: memory stays flat however long the run.
class RecordingAudioBackend final : public AudioBackend {
public:
    struct Record {
        enum class Kind { Play, Stop, Gain, Vibrate };
        Kind kind = Kind::Play;
        uint64_t voice = 0;
        std::string clip;
        bool loop = false;
        bool oneShot = false;
        float gain = 0;
        std::string source;
        std::string group;
        int64_t frame = 0;
        double time = 0;  // real seconds since start
    };

    void Play(const AudioPlay& play) override;
    void Stop(uint64_t voice) override;
    void SetGain(uint64_t voice, float gain) override;
    bool IsPlaying(uint64_t voice) const override;
    void Vibrate() override;

    static constexpr size_t kKeptRecords = 4096;

    // The latest calls, oldest first.
    const std::deque<Record>& records() const { return records_; }
    // The Play records among them, in order.
    std::vector<Record> plays() const;
    // Vibrations since the start or the last Clear (all of them, not just the kept records).
    int vibrations() const { return vibrations_; }
    // The current gain of a playing sound (0 when it is not playing).
    float GainOf(uint64_t voice) const;
    void Clear();

private:
    struct Voice {
        double started;
        float length;
        bool loop;
        float gain;
    };
    void Add(Record r);
    bool Ended(const Voice& v) const;
    std::deque<Record> records_;
    std::map<uint64_t, Voice> playing_;
    size_t sweepAt_ = 64;  // voice count at which ended sounds are next swept out
    int vibrations_ = 0;
};
