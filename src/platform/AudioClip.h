#pragma once
#include <memory>
#include <string>
#include <string_view>

// A sound by resource path ("Audio/Click"), found as .wav, .ogg or .mp3 under the resources.
struct AudioClip {
    std::string path;  // resource path
    std::string file;  // the file found for it
    // Seconds; 0 when unknown (the length is read from WAV files only).
    float length = 0;

    // Cached per path; null when no file exists for it (logged once).
    static std::shared_ptr<const AudioClip> Load(std::string_view path);
    static void ClearCache();
};
