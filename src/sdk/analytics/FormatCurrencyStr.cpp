// Price normalisation for purchase records, on ICU's locale data.
#include <unicode/dcfmtsym.h>
#include <unicode/uchar.h>
#include <unicode/ucurr.h>
#include <unicode/uloc.h>
#include <unicode/unistr.h>

#include <cctype>
#include <map>
#include <mutex>
#include <optional>

#include "sdk/analytics/DwhInAppLog.h"

namespace {

constexpr UChar32 kArabicDecimalSeparator = 0x066B;

struct Separators {
    std::string decimal = ".";
    std::string group = ",";
};

std::string Upper(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// Separators of the first locale with a region (ICU lists them alphabetically) whose region's current
// currency is `code`; the invariant form when none is. Built once: the scan walks every locale.
Separators SeparatorsForCurrency(const std::string& code) {
    static std::mutex mutex;
    static std::map<std::string, Separators> byCurrency;
    static bool built = false;
    std::lock_guard lock(mutex);
    if (!built) {
        built = true;
        const int32_t count = uloc_countAvailable();
        for (int32_t i = 0; i < count; ++i) {
            const char* name = uloc_getAvailable(i);
            UErrorCode status = U_ZERO_ERROR;
            char country[ULOC_COUNTRY_CAPACITY] = {};
            uloc_getCountry(name, country, sizeof country, &status);
            if (U_FAILURE(status) || country[0] == 0) continue;
            UChar buffer[4] = {};
            status = U_ZERO_ERROR;
            const int32_t length = ucurr_forLocale(name, buffer, 4, &status);
            if (U_FAILURE(status) || length != 3) continue;
            std::string currency;
            icu::UnicodeString(buffer, length).toUTF8String(currency);
            if (byCurrency.count(currency)) continue;
            status = U_ZERO_ERROR;
            icu::DecimalFormatSymbols symbols(icu::Locale(name), status);
            if (U_FAILURE(status)) continue;
            Separators s;
            s.decimal.clear();
            s.group.clear();
            symbols.getConstSymbol(icu::DecimalFormatSymbols::kDecimalSeparatorSymbol).toUTF8String(s.decimal);
            symbols.getConstSymbol(icu::DecimalFormatSymbols::kGroupingSeparatorSymbol).toUTF8String(s.group);
            byCurrency.emplace(currency, s);
        }
    }
    auto it = byCurrency.find(Upper(code));
    return it == byCurrency.end() ? Separators{} : it->second;
}

// Digits of any script as 0-9, "." and "," kept (the Arabic decimal separator as "."), the rest dropped;
// then separators trimmed from both ends.
std::string KeepNumberCharacters(const std::string& price) {
    const icu::UnicodeString text = icu::UnicodeString::fromUTF8(price);
    std::string kept;
    for (int32_t i = 0; i < text.length(); i = text.moveIndex32(i, 1)) {
        const UChar32 c = text.char32At(i);
        if (u_charType(c) == U_DECIMAL_DIGIT_NUMBER)
            kept += static_cast<char>('0' + u_charDigitValue(c));
        else if (c == '.' || c == ',')
            kept += static_cast<char>(c);
        else if (c == kArabicDecimalSeparator)
            kept += '.';
    }
    const size_t first = kept.find_first_not_of(".,");
    if (first == std::string::npos) return {};
    return kept.substr(first, kept.find_last_not_of(".,") - first + 1);
}

// Parses digits with the culture's grouping (anywhere before the decimal point) and one decimal point,
// and rounds half away from zero to a whole amount as "N.00". Empty when the text is not such a number.
std::optional<std::string> ParseAndRound(const std::string& p, const Separators& culture) {
    std::string whole, fraction;
    bool seenDecimal = false;
    for (size_t i = 0; i < p.size();) {
        const char c = p[i];
        if (std::isdigit(static_cast<unsigned char>(c))) {
            (seenDecimal ? fraction : whole) += c;
            ++i;
        } else if (!seenDecimal && p.compare(i, culture.decimal.size(), culture.decimal) == 0) {
            seenDecimal = true;
            i += culture.decimal.size();
        } else if (!seenDecimal && !culture.group.empty() && !whole.empty() &&
                   p.compare(i, culture.group.size(), culture.group) == 0) {
            i += culture.group.size();
        } else {
            return std::nullopt;
        }
    }
    if (whole.empty() && fraction.empty()) return std::nullopt;
    whole.erase(0, std::min(whole.find_first_not_of('0'), whole.size()));
    if (whole.empty()) whole = "0";
    if (!fraction.empty() && fraction[0] >= '5') {
        size_t i = whole.size();
        while (i > 0 && whole[i - 1] == '9') whole[--i] = '0';
        if (i == 0)
            whole.insert(whole.begin(), '1');
        else
            ++whole[i - 1];
    }
    return whole + ".00";
}

}  // namespace

std::string DwhInAppLog::FormatCurrencyStr(const std::string& price, const std::string& currencyCode) {
    try {
        std::string p = KeepNumberCharacters(price);
        size_t separators = 0;
        size_t last = std::string::npos;
        for (size_t i = 0; i < p.size(); ++i)
            if (p[i] == '.' || p[i] == ',') {
                ++separators;
                last = i;
            }
        if (separators == 1 && p.size() >= 4 && last == p.size() - 3) {
            p[last] = '.';
            return p;
        }
        const std::string code = Upper(currencyCode);
        if (separators == 1 && code == "EUR") p[last] = ',';
        if (separators == 1 && code == "USD") p[last] = '.';
        if (auto rounded = ParseAndRound(p, SeparatorsForCurrency(code))) return *rounded;
    } catch (...) {
    }
    return price;
}
