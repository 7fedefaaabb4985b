#include "sdk/analytics/DwhAdLog.h"

DwhAdLog::DwhAdLog(AdType type, const std::string& adWhere, int64_t clientCreateDate)
    : DwhAdLog(type, adWhere, "", "", 0, "", "", clientCreateDate) {}

DwhAdLog::DwhAdLog(AdType type, const std::string& adWhere, const std::string& adPrecision,
                   const std::string& adCountry, double adRev, const std::string& adNetwork,
                   const std::string& adMediation, int64_t clientCreateDate)
    : DwhMessage("DwhAdLog", "/ads-log", clientCreateDate),
      type(type),
      adWhere(TrimIfTooLong(adWhere, 50)),
      adPrecision(TrimIfTooLong(adPrecision, 20)),
      adCountry(TrimIfTooLong(adCountry, 2)),
      adRev(adRev),
      adNetwork(TrimIfTooLong(adNetwork, 20)),
      adMediation(TrimIfTooLong(adMediation, 20)) {}

void DwhAdLog::WriteFields(Writer& w) const {
    w.Text("type", AdTypeName(type));
    w.Text("adWhere", adWhere);
    w.Text("adPrecision", adPrecision);
    w.Text("adCountry", adCountry);
    w.Float("adRev", adRev);
    w.Text("adNetwork", adNetwork);
    w.Text("adMediation", adMediation);
}
