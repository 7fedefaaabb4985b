/*
 * Builds a player property record, cutting name and value to 50 characters each, and writes them
 * with the priority after the common members.
 */
#include "sdk/analytics/DwhPropertyLog.h"

DwhPropertyLog::DwhPropertyLog(const std::string& pName, const std::string& pValue, int32_t priority,
                               int64_t clientCreateDate)
    : DwhMessage("DwhPropertyLog", "/property-log", clientCreateDate),
      pName(TrimIfTooLong(pName, 50)),
      pValue(TrimIfTooLong(pValue, 50)),
      priority(priority) {}

void DwhPropertyLog::WriteFields(Writer& w) const {
    w.Text("pName", pName);
    w.Text("pValue", pValue);
    w.Integer("priority", priority);
}
