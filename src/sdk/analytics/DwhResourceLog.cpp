/*
 * Builds a resource flow record from a flow type or its name and writes it with the item, currency
 * and amount. Both constructors end in the enum form, where the texts are cut to 50 characters.
 */
#include "sdk/analytics/DwhResourceLog.h"

DwhResourceLog::DwhResourceLog(FlowType flowType, const std::string& itemType, const std::string& itemId,
                               const std::string& currency, int64_t amount, int64_t clientCreateDate)
    : DwhMessage("DwhResourceLog", "/resource-log", clientCreateDate),
      amount(amount),
      currency(TrimIfTooLong(currency, 50)),
      flowType(flowType),
      itemId(TrimIfTooLong(itemId, 50)),
      itemType(TrimIfTooLong(itemType, 50)) {}

// The name is converted before the base is built, so an unknown name throws before a sequence
// number is drawn.
DwhResourceLog::DwhResourceLog(const std::string& flowType, const std::string& itemType, const std::string& itemId,
                               const std::string& currency, int64_t amount, int64_t clientCreateDate)
    : DwhResourceLog(FlowTypeFromName(flowType), itemType, itemId, currency, amount, clientCreateDate) {}

void DwhResourceLog::WriteFields(Writer& w) const {
    w.Integer("amount", amount);
    w.Text("currency", currency);
    w.Text("flowType", FlowTypeName(flowType));
    w.Text("itemId", itemId);
    w.Text("itemType", itemType);
}
