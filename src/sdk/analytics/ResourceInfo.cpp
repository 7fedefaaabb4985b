#include "sdk/analytics/ResourceInfo.h"

#include <functional>

namespace {
size_t TextHash(const std::string& text) { return text.empty() ? 0 : std::hash<std::string>{}(text); }
}  // namespace

size_t ResourceInfo::Hash::operator()(const ResourceInfo& key) const {
    size_t h = static_cast<size_t>(key.flowType);
    h = (h * 397) ^ TextHash(key.itemType);
    h = (h * 397) ^ TextHash(key.itemId);
    return (h * 397) ^ TextHash(key.currency);
}
