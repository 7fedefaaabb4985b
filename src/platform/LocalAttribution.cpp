/*
 * Turns each attribution event into the log text and JSON line that the shared event helpers
 * build, logging it before trying the file.
 */
#include "platform/LocalAttribution.h"

#include "platform/DataFile.h"
#include "platform/EventParameter.h"
#include "platform/Log.h"

LocalAttribution::LocalAttribution(std::string dir) : path_(DataFile::In(dir, kFileName)) {}

void LocalAttribution::SendEvent(const std::string& name, const Values& values) {
    EventParameters parameters;
    parameters.reserve(values.size());
    for (const auto& [key, value] : values) parameters.push_back({key, value});
    Log::Info(kLogPrefix + DescribeEvent(name, parameters));
    if (path_.empty()) return;
    std::string error;
    if (!DataFile::AppendLine(path_, EventJsonLine(name, parameters), &error) && !warned_) {
        // Stays set, so a lasting failure warns once while later events still try the file.
        warned_ = true;
        Log::Warning("attribution events are not kept: " + error);
    }
}
