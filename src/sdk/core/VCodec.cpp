#include "sdk/core/VCodec.h"

#include <charconv>
#include <limits>
#include <nlohmann/json.hpp>

#include "sdk/core/VSdkException.h"
#include "sdk/core/VTime.h"

namespace {
nlohmann::json Parse(const std::string& text) { return nlohmann::json::parse(text, nullptr, false); }
// Compact, with bytes that are not UTF-8 replaced rather than failing.
std::string EncodeJson(const nlohmann::json& j) { return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace); }

// The common case, a bare JSON integer, without building a JSON value.
template <class I>
std::optional<std::optional<I>> FastInteger(const std::string& text) {
    const char* p = text.data();
    const char* end = p + text.size();
    const char* digits = p + (p < end && *p == '-' ? 1 : 0);
    if (digits == end || (*digits == '0' && digits + 1 != end)) return std::nullopt;
    for (const char* c = digits; c < end; ++c)
        if (*c < '0' || *c > '9') return std::nullopt;
    I value{};
    auto [ptr, ec] = std::from_chars(p, end, value);
    if (ec != std::errc() || ptr != end) return std::optional<I>();  // out of range
    return std::optional<I>(value);
}

template <class I>
std::optional<I> DecodeInteger(const std::string& text) {
    if (auto fast = FastInteger<I>(text)) return *fast;
    nlohmann::json j = Parse(text);
    if (j.is_number_unsigned()) {
        auto v = j.get<uint64_t>();
        if (v > static_cast<uint64_t>(std::numeric_limits<I>::max())) return std::nullopt;
        return static_cast<I>(v);
    }
    if (j.is_number_integer()) {
        auto v = j.get<int64_t>();
        if (v < std::numeric_limits<I>::min() || v > std::numeric_limits<I>::max()) return std::nullopt;
        return static_cast<I>(v);
    }
    return std::nullopt;
}
}  // namespace

std::string VCodec<int32_t>::Encode(int32_t value) { return std::to_string(value); }
std::optional<int32_t> VCodec<int32_t>::Decode(const std::string& json) { return DecodeInteger<int32_t>(json); }

std::string VCodec<int64_t>::Encode(int64_t value) { return std::to_string(value); }
std::optional<int64_t> VCodec<int64_t>::Decode(const std::string& json) { return DecodeInteger<int64_t>(json); }

std::string VCodec<std::string>::Encode(const std::string& value) { return EncodeJson(nlohmann::json(value)); }
std::optional<std::string> VCodec<std::string>::Decode(const std::string& json) {
    nlohmann::json j = Parse(json);
    if (!j.is_string()) return std::nullopt;
    return j.get<std::string>();
}

std::string VCodec<DateTime>::Encode(const DateTime& value) { return EncodeJson(nlohmann::json(VTime::ToIsoString(value))); }
std::optional<DateTime> VCodec<DateTime>::Decode(const std::string& json) {
    nlohmann::json j = Parse(json);
    if (!j.is_string()) return std::nullopt;
    return VTime::TryParseDate(j.get_ref<const std::string&>());
}

std::string VCodec<VJson>::Encode(const VJson& value) {
    if (value.text.empty()) return "null";
    nlohmann::json j = Parse(value.text);
    if (j.is_discarded()) throw VSdkException("not JSON: " + value.text.substr(0, 80));
    return EncodeJson(j);
}
std::optional<VJson> VCodec<VJson>::Decode(const std::string& json) {
    nlohmann::json j = Parse(json);
    if (j.is_discarded() || j.is_null()) return std::nullopt;
    return VJson{EncodeJson(j)};
}
