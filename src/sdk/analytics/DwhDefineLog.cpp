#include "sdk/analytics/DwhDefineLog.h"

DwhDefineLog::DwhDefineLog(const std::string& type, const std::string& jsonContent, int64_t clientCreateDate)
    : DwhMessage("DwhDefineLog", "/define-log", clientCreateDate),
      type(TrimIfTooLong(type, 30)),
      jsonContent(TrimIfTooLong(jsonContent, 2000)) {}

void DwhDefineLog::WriteFields(Writer& w) const {
    w.Text("type", type);
    w.Text("jsonContent", jsonContent);
}
