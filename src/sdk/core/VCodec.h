#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "platform/DateTime.h"
#include "sdk/core/VJson.h"

// The JSON text each kind of SDK store value is kept as: 32- and 64-bit integers as numbers, texts as
// quoted strings, dates as quoted ISO 8601 texts with their zone, objects as their own JSON. Decode
// gives none for a text that is not a value of that kind ("null" included).
template <class T>
struct VCodec;

template <>
struct VCodec<int32_t> {
    static std::string Encode(int32_t value);
    static std::optional<int32_t> Decode(const std::string& json);
};
template <>
struct VCodec<int64_t> {
    static std::string Encode(int64_t value);
    static std::optional<int64_t> Decode(const std::string& json);
};
template <>
struct VCodec<std::string> {
    static std::string Encode(const std::string& value);
    static std::optional<std::string> Decode(const std::string& json);
};
template <>
struct VCodec<DateTime> {
    static std::string Encode(const DateTime& value);
    static std::optional<DateTime> Decode(const std::string& json);
};
template <>
struct VCodec<VJson> {
    // Throws VSdkException when the text is not JSON.
    static std::string Encode(const VJson& value);
    static std::optional<VJson> Decode(const std::string& json);
};
