/*
 * Builds a record of a return day, holding the date as text whichever constructor is used.
 */
#include "sdk/analytics/DwhRetentionLog.h"

#include "sdk/core/VTime.h"

DwhRetentionLog::DwhRetentionLog(int32_t day, const DateTime& localDate, int64_t clientCreateDate)
    : DwhMessage("DwhRetentionLog", "/retention-log", clientCreateDate),
      day(day),
      localDate(VTime::DateToString(localDate)) {}

// Parsing and formatting again gives one date form; a failed parse uses up no sequence number.
DwhRetentionLog::DwhRetentionLog(int32_t day, const std::string& localDate, int64_t clientCreateDate)
    : DwhRetentionLog(day, VTime::StringToDate(localDate), clientCreateDate) {}

void DwhRetentionLog::WriteFields(Writer& w) const {
    w.Integer("day", day);
    w.Text("localDate", localDate);
}
