#pragma once
#include "sdk/analytics/DwhMessage.h"

// A free-form record: a type name and a JSON text the warehouse stores as given.
class DwhDefineLog : public DwhMessage {
public:
    DwhDefineLog(const std::string& type, const std::string& jsonContent, int64_t clientCreateDate);

    std::string type;
    std::string jsonContent;

protected:
    void WriteFields(Writer& writer) const override;
};
