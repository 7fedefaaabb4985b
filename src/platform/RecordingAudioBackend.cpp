/*
 * Keeps two views of the audio calls: a bounded log of records, and a map of voices from which
 * playing is worked out when asked. Nothing ticks, so an ended voice stays in the map until it is
 * stopped, swept or cleared, and queries have to test Ended as well as presence. Without a current
 * engine, frame and time read 0.
 */
#include "platform/RecordingAudioBackend.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/Time.h"

namespace {
double RecordNow() { return Engine::HasCurrent() ? Time::realtimeSinceStartup() : 0.0; }
int64_t Frame() { return Engine::HasCurrent() ? Time::frameCount() : 0; }
}  // namespace

void RecordingAudioBackend::Add(Record r) {
    r.frame = Frame();
    r.time = RecordNow();
    records_.push_back(std::move(r));
    if (records_.size() > kKeptRecords) records_.pop_front();
}

bool RecordingAudioBackend::Ended(const Voice& v) const {
    // A length of 0 stands for unknown and never ends. A 1.5 second clip started at 10 has ended
    // from 11.5 on.
    return !v.loop && v.length > 0 && RecordNow() - v.started >= v.length;
}

void RecordingAudioBackend::Play(const AudioPlay& play) {
    Record r;
    r.kind = Record::Kind::Play;
    r.voice = play.voice;
    r.clip = play.clipPath;
    r.loop = play.loop;
    r.oneShot = play.oneShot;
    r.gain = play.gain;
    r.source = play.source;
    r.group = play.group;
    Add(std::move(r));
    // A voice number used again replaces its earlier entry, restarting its time.
    playing_[play.voice] = Voice{RecordNow(), play.clip ? play.clip->length : 0.0f, play.loop, play.gain};
    // One-shots are never stopped: they end by their length, and are swept out once the map has grown
    // to twice what was left after the last sweep.
    if (playing_.size() >= sweepAt_) {
        std::erase_if(playing_, [this](const auto& entry) { return Ended(entry.second); });
        // With 50 voices left the next sweep is at 100; with 10 left it is at 64. Doubling keeps
        // the cost of sweeping small per play.
        sweepAt_ = std::max<size_t>(64, 2 * playing_.size());
    }
}

void RecordingAudioBackend::Stop(uint64_t voice) {
    // Stopping a voice that is not in the map leaves no record.
    if (!playing_.erase(voice)) return;
    Record r;
    r.kind = Record::Kind::Stop;
    r.voice = voice;
    Add(std::move(r));
}

void RecordingAudioBackend::SetGain(uint64_t voice, float gain) {
    auto it = playing_.find(voice);
    if (it == playing_.end()) return;
    it->second.gain = gain;
    Record r;
    r.kind = Record::Kind::Gain;
    r.voice = voice;
    r.gain = gain;
    Add(std::move(r));
}

bool RecordingAudioBackend::IsPlaying(uint64_t voice) const {
    auto it = playing_.find(voice);
    return it != playing_.end() && !Ended(it->second);
}

void RecordingAudioBackend::Vibrate() {
    ++vibrations_;
    Record r;
    r.kind = Record::Kind::Vibrate;
    Add(std::move(r));
}

std::vector<RecordingAudioBackend::Record> RecordingAudioBackend::plays() const {
    std::vector<Record> out;
    for (const Record& r : records_)
        if (r.kind == Record::Kind::Play) out.push_back(r);
    return out;
}

float RecordingAudioBackend::GainOf(uint64_t voice) const {
    auto it = playing_.find(voice);
    return it != playing_.end() && IsPlaying(voice) ? it->second.gain : 0.0f;
}

void RecordingAudioBackend::Clear() {
    records_.clear();
    playing_.clear();
    sweepAt_ = 64;
    vibrations_ = 0;
}
