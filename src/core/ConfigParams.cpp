/*
 * Parameters read their setting when made and write it through on SetValue(). After a process
 * reset, the next Get() builds them anew from the current settings.
 */
#include "core/ConfigParams.h"

#include <memory>

#include "platform/ProcessReset.h"
#include "platform/Settings.h"

// key_ is declared before value_, so it already holds the moved key when the setting is read.
IntParam::IntParam(std::string key, int defaultValue)
    : key_(std::move(key)), value_(Settings::Current().GetInt(key_, defaultValue)) {}

void IntParam::SetValue(int value) {
    value_ = value;
    Settings::Current().SetInt(key_, value);
}

StringParam::StringParam(std::string key, std::string defaultValue)
    : key_(std::move(key)), value_(Settings::Current().GetString(key_, defaultValue)) {}

void StringParam::SetValue(std::string value) {
    value_ = std::move(value);
    Settings::Current().SetString(key_, value_);
}

namespace {
std::unique_ptr<ConfigParams> params;

void ResetParams() {
    params.reset();
}
}  // namespace

ConfigParams& ConfigParams::Get() {
    if (!params) {
        params = std::make_unique<ConfigParams>();
        ProcessReset::Register(ResetParams);
    }
    return *params;
}
