/*
 * Declares the record that carries one name and value pair with a priority, filled by its
 * constructor.
 */
#pragma once
#include "sdk/analytics/DwhMessage.h"

// A named player property.
class DwhPropertyLog : public DwhMessage {
public:
    DwhPropertyLog(const std::string& pName, const std::string& pValue, int32_t priority, int64_t clientCreateDate);

    std::string pName;
    std::string pValue;
    int32_t priority = 0;

protected:
    void WriteFields(Writer& writer) const override;
};
