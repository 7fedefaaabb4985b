/*
 * Builds a purchase record and writes its own members. Texts are cut to fixed lengths as they are
 * stored, and the price comes last because normalising it needs the stored currency code.
 */
#include "sdk/analytics/DwhInAppLog.h"

DwhInAppLog::DwhInAppLog(const std::string& productId, const std::string& currencyCode, const std::string& price,
                         const std::string& transactionId, const std::string& purchaseToken,
                         const std::string& where, int64_t clientCreateDate)
    : DwhMessage("DwhInAppLog", "/iap-log", clientCreateDate),
      productId(TrimIfTooLong(productId, 100)),
      currencyCode(TrimIfTooLong(currencyCode.empty() ? "USD" : currencyCode, 20)),
      transactionId(TrimIfTooLong(transactionId, 200)),
      purchaseToken(TrimIfTooLong(purchaseToken, 500)),
      where(TrimIfTooLong(where, 250)) {
    // this->currencyCode is the member, with the default already filled in; the bare name would be
    // the parameter, which may be empty.
    this->price = FormatCurrencyStr(price.empty() ? "0.00" : price, this->currencyCode);
}

void DwhInAppLog::WriteFields(Writer& w) const {
    w.Text("productId", productId);
    w.Text("currencyCode", currencyCode);
    w.Text("price", price);
    w.Text("transactionId", transactionId);
    w.Text("purchaseToken", purchaseToken);
    w.Text("where", where);
}
