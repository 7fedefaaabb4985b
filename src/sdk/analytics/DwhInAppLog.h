#pragma once
#include "sdk/analytics/DwhMessage.h"

// An in-app purchase.
class DwhInAppLog : public DwhMessage {
public:
    // An empty currency code reads as "USD", an empty price as "0.00"; the price is then normalised.
    DwhInAppLog(const std::string& productId, const std::string& currencyCode, const std::string& price,
                const std::string& transactionId, const std::string& purchaseToken, const std::string& where,
                int64_t clientCreateDate);

    // A store's price text as "N.NN": "$4.99" and "4,99" give 4.99; a price with a thousands and a
    // decimal separator is read with the number format of a country paying in that currency and sent as a
    // whole amount ("1.234,56" EUR gives 1235.00). Text that is no number comes back unchanged.
    static std::string FormatCurrencyStr(const std::string& price, const std::string& currencyCode);

    std::string productId;
    std::string currencyCode;
    std::string price;
    std::string transactionId;
    std::string purchaseToken;
    std::string where;

protected:
    void WriteFields(Writer& writer) const override;
};
