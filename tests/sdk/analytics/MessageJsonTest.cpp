/*
 * Checks the JSON that each kind of analytics message produces and what building one changes in
 * the store. Kinds() lists a builder and the expected members for nine kinds, and one test runs
 * them all through the same checks. The tests after it build messages directly, because the
 * constructor itself takes the sequence number, validates its input and updates level and funnel
 * data. The last tests cover turning a store price into a plain number, with ICU and with the
 * fixed table. Nothing is sent here.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <set>

#include "SdkTestFixture.h"
#include "platform/Clock.h"
#include "sdk/analytics/CurrencyCulture.h"
#include "sdk/analytics/DataWrapper.h"
#include "sdk/analytics/DwhAdLog.h"
#include "sdk/analytics/DwhDefineLog.h"
#include "sdk/analytics/DwhFunnelLog.h"
#include "sdk/analytics/DwhInAppLog.h"
#include "sdk/analytics/DwhLevelLog.h"
#include "sdk/analytics/DwhPropertyLog.h"
#include "sdk/analytics/DwhResourceLog.h"
#include "sdk/analytics/DwhRetentionLog.h"
#include "sdk/analytics/DwhSessionLog.h"
#include "sdk/core/PlayerParams.h"
#include "sdk/core/VData.h"
#include "sdk/core/VDeviceInfo.h"
#include "sdk/core/VSdkException.h"
#include "sdk/core/VantorSettings.h"

using nlohmann::json;

namespace {
// The length counts units, not bytes: Long(50, "é") has 50 characters but 100 bytes in UTF-8.
std::string Long(size_t n, const std::string& unit = "x") {
    std::string out;
    for (size_t i = 0; i < n; ++i) out += unit;
    return out;
}

// Members expected in every kind. "level" is also an own member of DwhLevelLog; the set of
// expected names absorbs the repeat.
const char* const kCommonMembers[] = {"abTestingValue", "abTestingVariable", "accountId", "appVersion", "deviceId",
                                      "gameId", "gameName", "installDay", "level", "platform", "retentionDay",
                                      "sdkVersion", "apiId", "clientCreateDate"};

// The JSON kind a member must have: text, integer or float.
std::string KindOf(const json& value) {
    // is_number_integer is true for signed and unsigned values alike. That matters because a
    // parsed 3 is stored unsigned, while the literal 3 in the table is signed.
    if (value.is_string()) return "text";
    if (value.is_number_integer()) return "integer";
    if (value.is_number_float()) return "float";
    return value.type_name();
}

// One row of the table: className is the envelope's expected MessageType, and path is what must
// follow the warehouse host in its URL.
struct KindCase {
    const char* className;
    const char* path;
    // A builder rather than a finished message, since building takes a sequence number and the
    // test needs two messages made after its own set-up.
    std::function<std::unique_ptr<DwhMessage>(int64_t created)> make;
    // The kind's own members as they must be sent (over-long inputs already cut).
    json own;
};

// Inputs are mostly longer than their limits, so a missing cut shows up as a wrong value. A new
// message kind needs a row here to get the common checks.
std::vector<KindCase> Kinds() {
    return {
        {"DwhAdLog", "/ads-log",
         [](int64_t t) {
             // 60 characters become 50 in adWhere, 30 become 20 in the other long texts, and the
             // country "FRA" is cut to "FR".
             return std::make_unique<DwhAdLog>(AdType::Reward, Long(60), Long(30), "FRA", 0.25, Long(30), Long(30), t);
         },
         {{"type", "Reward"}, {"adWhere", Long(50)}, {"adPrecision", Long(20)}, {"adCountry", "FR"},
          {"adRev", 0.25}, {"adNetwork", Long(20)}, {"adMediation", Long(20)}}},
        {"DwhDefineLog", "/define-log",
         [](int64_t t) { return std::make_unique<DwhDefineLog>(Long(40), Long(2100), t); },
         {{"type", Long(30)}, {"jsonContent", Long(2000)}}},
        {"DwhFunnelLog", "/funnel-log",
         [](int64_t t) { return std::make_unique<DwhFunnelLog>(Long(210), Long(220), 3, t); },
         {{"action", Long(200)}, {"funnelName", Long(200)}, {"priority", 3}, {"funnelDay", "2024-05-01"}}},
        {"DwhInAppLog", "/iap-log",
         [](int64_t t) {
             // The empty currency and price are deliberate: they must go out as "USD" and "0.00",
             // not as empty texts.
             return std::make_unique<DwhInAppLog>(Long(110), "", "", Long(210), Long(510), Long(260), t);
         },
         {{"productId", Long(100)}, {"currencyCode", "USD"}, {"price", "0.00"}, {"transactionId", Long(200)},
          {"purchaseToken", Long(500)}, {"where", Long(250)}}},
        {"DwhLevelLog", "/level-log",
         [](int64_t t) { return std::make_unique<DwhLevelLog>(12, 95, 2, Long(30), LevelStatus::Fail, t); },
         {{"level", 12}, {"duration", 95}, {"wave", 2}, {"difficulty", Long(20)}, {"status", "Fail"}}},
        {"DwhPropertyLog", "/property-log",
         [](int64_t t) { return std::make_unique<DwhPropertyLog>(Long(60), Long(60), -4, t); },
         {{"pName", Long(50)}, {"pValue", Long(50)}, {"priority", -4}}},
        {"DwhResourceLog", "/resource-log",
         [](int64_t t) {
             // The amount is beyond 32 bits, so narrowing it anywhere on the way to the JSON would
             // change the value.
             return std::make_unique<DwhResourceLog>("Sink", Long(60), Long(60), Long(60), 5000000000LL, t);
         },
         {{"amount", 5000000000LL}, {"currency", Long(50)}, {"flowType", "Sink"}, {"itemId", Long(50)},
          {"itemType", Long(50)}}},
        {"DwhRetentionLog", "/retention-log",
         [](int64_t t) { return std::make_unique<DwhRetentionLog>(3, "2024-04-28", t); },
         {{"day", 3}, {"localDate", "2024-04-28"}}},
        {"DwhSessionLog", "/session-log",
         [](int64_t t) { return std::make_unique<DwhSessionLog>(42, Long(110), t); },
         {{"gameMode", Long(100)}, {"sessionId", 1}, {"sessionTime", 42}}},
    };
}

// The settings are copied, changed and set back whole, so values other than the host stay as they
// were. The host only ends up in the envelope's URL; it need not answer.
class MessageJsonTest : public SdkTest {
protected:
    void SetUp() override {
        SdkTest::SetUp();
        VantorSettings settings = VantorSettings::Current();
        settings.warehouseHost = "http://warehouse.test";
        VantorSettings::Set(settings);
    }
};
}  // namespace

// Every kind: exactly the common and its own members, each of its type, texts cut to their limits,
// enums by name, the endpoint, and a sequence number of its own running 0, 1.
TEST_F(MessageJsonTest, EveryKindSendsItsMembersCutAndNumbered) {
    // Stored before any message is built. Each "é" takes two bytes, so the 50 expected below show
    // that the limit counts characters and that no letter is split.
    VData::Instance()->Save<std::string>(PlayerParams::kAccountIdKey, Long(60, "é"));
    // Kinds without a level of their own send this one. The DwhLevelLog row is a failed level 12,
    // which must not raise it, so the kinds after that row still expect 9.
    PlayerParams::SetMaxPassedLevel(9);
    for (const KindCase& kind : Kinds()) {
        SCOPED_TRACE(kind.className);
        std::unique_ptr<DwhMessage> first = kind.make(1714550400123);
        // Built before either is turned into text: the number belongs to the message from its
        // construction, 0 for the first and 1 for the second. Kinds built earlier in the loop do
        // not move this kind's count.
        std::unique_ptr<DwhMessage> second = kind.make(1714550400456);
        const json record = json::parse(first->ToJson());

        // Comparing whole sets catches a member too many as well as one missing.
        std::set<std::string> expectedNames(std::begin(kCommonMembers), std::end(kCommonMembers));
        for (auto& [name, value] : kind.own.items()) expectedNames.insert(name);
        std::set<std::string> names;
        for (auto& [name, value] : record.items()) names.insert(name);
        EXPECT_EQ(names, expectedNames);

        for (auto& [name, value] : kind.own.items()) {
            // The kind is checked apart from the value, because json compares 3 and 3.0 as equal.
            EXPECT_EQ(KindOf(record[name]), KindOf(value)) << name;
            EXPECT_EQ(record[name], value) << name;
        }
        EXPECT_EQ(record["abTestingValue"], "");
        EXPECT_EQ(record["abTestingVariable"], "");
        EXPECT_EQ(record["accountId"], Long(50, "é"));
        EXPECT_EQ(record["deviceId"], VDeviceInfo::DeviceId());
        EXPECT_EQ(record["gameId"], "com.zorbel.hop");
        EXPECT_EQ(record["gameName"], "zorbel hop");
        EXPECT_EQ(record["platform"], "android");
        EXPECT_EQ(record["appVersion"], "1.0.0");
        EXPECT_EQ(record["installDay"], "2024-05-01");
        EXPECT_EQ(record["retentionDay"], 0);
        EXPECT_EQ(record["sdkVersion"], "2.2.4");
        // DwhLevelLog sends the level it was given, 12, which the loop above has already compared.
        if (!kind.own.contains("level")) {
            EXPECT_EQ(record["level"], 9);
        }
        // Four of the fourteen common members are integers: level, retentionDay, apiId and
        // clientCreateDate. The rest are text.
        for (const char* name : kCommonMembers)
            EXPECT_EQ(KindOf(record[name]), std::string(name) == "level" || std::string(name) == "retentionDay" ||
                                                     std::string(name) == "apiId" ||
                                                     std::string(name) == "clientCreateDate"
                                                 ? "integer"
                                                 : "text")
                << name;
        // The creation time passes through in milliseconds, with the last three digits kept.
        EXPECT_EQ(record["clientCreateDate"], 1714550400123);
        EXPECT_EQ(record["apiId"], 0);
        EXPECT_EQ(json::parse(second->ToJson())["apiId"], 1);

        const DataWrapper envelope = first->Wrap();
        EXPECT_EQ(envelope.MessageType, kind.className);
        EXPECT_EQ(envelope.URL, std::string("http://warehouse.test") + kind.path);
        // The record travels as a string within the envelope, not as a nested object, so a reader
        // has to parse twice.
        EXPECT_EQ(envelope.Data, first->ToJson());
        EXPECT_EQ(json::parse(envelope.ToJson()), json({{"MessageType", kind.className}, {"URL", envelope.URL},
                                                        {"data", envelope.Data}, {"messageId", envelope.MessageId}}));
        // Wrapping again gives a new id. The warehouse drops repeats by message id, so a retry has
        // to send the same envelope, not a fresh wrap.
        EXPECT_NE(first->Wrap().MessageId, envelope.MessageId);  // each envelope its own
    }
}

TEST_F(MessageJsonTest, SequenceNumbersSurviveTheProcess) {
    // The message is thrown away at once: constructing it is enough to use up number 0.
    DwhSessionLog(1, "m", 0);
    // Saved before the restart, so that the new process finds the count in the store.
    VData::Instance()->SaveData();
    Restart();
    EXPECT_EQ(DwhSessionLog(1, "m", 0).apiId, 1);
    // Another kind still starts at 0, since the counts are kept per kind.
    EXPECT_EQ(DwhRetentionLog(0, Clock::Now(), 0).apiId, 0);
}

// Both errors come from the constructor, so no message exists afterwards. Flow names are
// case-sensitive: "Source" is accepted elsewhere, "source" is not.
TEST_F(MessageJsonTest, BadFlowNameAndBadDateThrow) {
    EXPECT_THROW(DwhResourceLog("source", "coin", "x", "gold", 1, 0), VSdkException);
    EXPECT_THROW(DwhRetentionLog(1, "yesterday", 0), VSdkException);
}

TEST_F(MessageJsonTest, AnAbsentAbTestIsSentAsEmptyText) {
    const json record = json::parse(DwhPropertyLog("p", "v", 0, 0).ToJson());
    // An ASSERT, because operator[] on a const json needs the key to be there.
    ASSERT_TRUE(record.contains("abTestingValue"));
    EXPECT_EQ(record["abTestingValue"], "");
    EXPECT_EQ(record["abTestingVariable"], "");
}

// A passed level is remembered with its time and raises the highest passed level; a failed one forgets it.
TEST_F(MessageJsonTest, LevelResultUpdatesThePassRecord) {
    // The key is made of the level and the difficulty, so the same level on another difficulty has
    // its own entry.
    const std::string key = "HasPassedLevel_7_Difficulty_normal";
    DwhLevelLog(7, 30, 0, "normal", LevelStatus::Pass, 0);
    // The stored time comes from the clock, in seconds, and not from the creation time, which is 0
    // here. The default of -1 tells a missing entry from a stored one.
    EXPECT_EQ(VData::Instance()->GetOrDefault<int64_t>(key, -1), StartTime().ToUnixSeconds());
    EXPECT_EQ(PlayerParams::MaxPassedLevel(), 7);
    DwhLevelLog(3, 30, 0, "normal", LevelStatus::Pass, 0);
    // Passing the lower level 3 leaves the highest at 7.
    EXPECT_EQ(PlayerParams::MaxPassedLevel(), 7);
    DwhLevelLog(7, 30, 0, "normal", LevelStatus::Fail, 0);
    EXPECT_FALSE(VData::Instance()->HasKey(key));
}

// The day is kept per first argument: "tutorial" still has 1 May two days later, while "shop" gets
// 3 May although its second argument, "open", was seen before.
TEST_F(MessageJsonTest, FunnelKeepsTheDayItWasFirstSeen) {
    EXPECT_EQ(DwhFunnelLog("tutorial", "open", 1, 0).funnelDay, "2024-05-01");
    Clock::Advance(TimeSpan::FromDays(2));
    EXPECT_EQ(DwhFunnelLog("tutorial", "close", 2, 0).funnelDay, "2024-05-01");
    EXPECT_EQ(DwhFunnelLog("shop", "open", 1, 0).funnelDay, "2024-05-03");
}

TEST(FormatCurrencyStr, Cases) {
    struct Case {
        const char* price;
        const char* currency;
        const char* expected;
    };
    // One separator with two digits after it keeps the cents, as 4,99 gives 4.99. Other prices
    // come out in whole units: 1.234,56 in EUR is 1234.56 and gives 1235.00. The currency decides
    // which sign is the decimal one, its code may be in lower case, and text that is no number
    // comes back unchanged.
    const Case cases[] = {
        {"$4.99", "USD", "4.99"},
        {"4,99", "EUR", "4.99"},
        {"4,99 €", "eur", "4.99"},
        {"1.234,56", "EUR", "1235.00"},
        {"1,234.56", "USD", "1235.00"},
        {"US$1,234.49", "USD", "1234.00"},
        {"\u0664\u066B\u0669\u0669", "SAR", "4.99"},          // Arabic-Indic digits, Arabic decimal separator
        {"\u0661\u066C\u0662\u0663\u0664", "EGP", "1234.00"},  // the Arabic thousands separator is dropped
        {"\u0967\u0968\u0969", "INR", "123.00"},               // Devanagari digits
        {"1,5", "USD", "2.00"},                                 // one separator, not two decimals: a decimal
        {"1.5", "EUR", "2.00"},
        {"499", "JPY", "499.00"},
        {"1.234,56", "JPY", "1.234,56"},                        // not a number in yen's format: unchanged
        {"abc", "USD", "abc"},
        {"", "USD", ""},
        {"free", "", "free"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DwhInAppLog::FormatCurrencyStr(c.price, c.currency), c.expected) << c.price << " " << c.currency;
}

// The constructor itself normalises the price: the euro sign goes, the dot is read as grouping,
// and 1234.56 is rounded to 1235.00. The currency code stays as given.
TEST_F(MessageJsonTest, PurchasePriceIsNormalised) {
    const DwhInAppLog purchase("coins_100", "EUR", "1.234,56 €", "t", "p", "shop", 0);
    EXPECT_EQ(purchase.price, "1235.00");
    EXPECT_EQ(purchase.currencyCode, "EUR");
}

// The browser build prices with the fixed table instead of ICU: for the currencies it lists it must
// answer exactly as ICU does, and read digits of every script the same way.
TEST(CurrencyCultureTable, MatchesIcu) {
    // A currency added to the fixed table has to be added here as well, or its separators are not
    // compared with ICU's.
    for (const char* code : {"USD", "EUR", "GBP", "JPY", "KRW", "CNY", "INR", "BRL", "MXN", "CAD", "AUD", "RUB",
                             "TRY", "IDR", "VND", "PLN", "CHF", "SAR", "EGP"}) {
        const CurrencyCulture::Separators icu = CurrencyCulture::ForCurrency(code);
        const CurrencyCulture::Separators table = CurrencyCulture::TableForCurrency(code);
        EXPECT_EQ(table.decimal, icu.decimal) << code;
        EXPECT_EQ(table.group, icu.group) << code;
    }
    // Besides ordinary prices: Arabic, Devanagari and full-width digits, digits that take four
    // bytes in UTF-8, bytes that are not valid UTF-8, a character cut off after two bytes, text
    // without digits, and stray separators.
    const char* prices[] = {"$4.99", "4,99 €", "\u0664\u066B\u0669\u0669", "\u0661\u066C\u0662\u0663\u0664",
                            "\u0967\u0968\u0969", "\uFF11\uFF12.\uFF15", "\U0001D7CE\U0001D7D9", "\xff\xfe 12",
                            "\xe0\xa5", "abc", "", "..5,,"};
    // The two readers are compared with each other and not with fixed results, so a change to one,
    // even for malformed bytes, has to be made in the other.
    for (const char* price : prices)
        EXPECT_EQ(CurrencyCulture::TableKeepNumberCharacters(price), CurrencyCulture::KeepNumberCharacters(price))
            << price;
}
