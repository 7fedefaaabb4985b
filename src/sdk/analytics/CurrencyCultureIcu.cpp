// The currency cultures from ICU's locale data.
#include <unicode/dcfmtsym.h>
#include <unicode/uchar.h>
#include <unicode/ucurr.h>
#include <unicode/uloc.h>
#include <unicode/unistr.h>

#include <map>
#include <mutex>

#include "sdk/analytics/CurrencyCulture.h"

namespace {
constexpr UChar32 kIcuArabicDecimalSeparator = 0x066B;
}  // namespace

namespace CurrencyCulture {

// ICU lists the locales alphabetically. Built once: the scan walks every locale.
Separators ForCurrency(const std::string& upperCode) {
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
    auto it = byCurrency.find(upperCode);
    return it == byCurrency.end() ? Separators{} : it->second;
}

std::string KeepNumberCharacters(const std::string& price) {
    const icu::UnicodeString text = icu::UnicodeString::fromUTF8(price);
    std::string kept;
    for (int32_t i = 0; i < text.length(); i = text.moveIndex32(i, 1)) {
        const UChar32 c = text.char32At(i);
        if (u_charType(c) == U_DECIMAL_DIGIT_NUMBER)
            kept += static_cast<char>('0' + u_charDigitValue(c));
        else if (c == '.' || c == ',')
            kept += static_cast<char>(c);
        else if (c == kIcuArabicDecimalSeparator)
            kept += '.';
    }
    const size_t first = kept.find_first_not_of(".,");
    if (first == std::string::npos) return {};
    return kept.substr(first, kept.find_last_not_of(".,") - first + 1);
}

}  // namespace CurrencyCulture
