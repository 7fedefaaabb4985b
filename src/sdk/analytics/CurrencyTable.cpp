#include <cstdint>
#include <map>

#include "sdk/analytics/CurrencyCulture.h"

namespace {

constexpr char32_t kTableArabicDecimalSeparator = 0x066B;

// The "0" of every run of ten decimal digits in Unicode 15, in code point order.
constexpr char32_t kDigitZeros[] = {
    0x0030,  0x0660,  0x06F0,  0x07C0,  0x0966,  0x09E6,  0x0A66,  0x0AE6,  0x0B66,  0x0BE6,  0x0C66,  0x0CE6,
    0x0D66,  0x0DE6,  0x0E50,  0x0ED0,  0x0F20,  0x1040,  0x1090,  0x17E0,  0x1810,  0x1946,  0x19D0,  0x1A80,
    0x1A90,  0x1B50,  0x1BB0,  0x1C40,  0x1C50,  0xA620,  0xA8D0,  0xA900,  0xA9D0,  0xA9F0,  0xAA50,  0xABF0,
    0xFF10,  0x104A0, 0x10D30, 0x11066, 0x110F0, 0x11136, 0x111D0, 0x112F0, 0x11450, 0x114D0, 0x11650, 0x116C0,
    0x11730, 0x118E0, 0x11950, 0x11C50, 0x11D50, 0x11DA0, 0x11F50, 0x16A60, 0x16AC0, 0x16B50, 0x1D7CE, 0x1D7D8,
    0x1D7E2, 0x1D7EC, 0x1D7F6, 0x1E140, 0x1E2F0, 0x1E4F0, 0x1E950, 0x1FBF0,
};

// 0-9 for a decimal digit of any script, -1 for anything else.
int TableDigitValue(char32_t c) {
    for (char32_t zero : kDigitZeros) {
        if (c < zero) break;
        if (c < zero + 10) return static_cast<int>(c - zero);
    }
    return -1;
}

// Decodes one UTF-8 sequence at text[i] and moves i past it; a malformed byte reads as itself.
char32_t TableNextCodePoint(const std::string& text, size_t& i) {
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    const int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    if (length <= 1 || i + length > text.size()) {
        ++i;
        return lead;
    }
    char32_t c = lead & (0x7F >> length);
    for (int k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) {
            ++i;
            return lead;
        }
        c = (c << 6) | (byte(i + k) & 0x3F);
    }
    i += length;
    return c;
}

}  // namespace

namespace CurrencyCulture {

Separators TableForCurrency(const std::string& upperCode) {
    // Taken from ICU 72 (Debian 12) by the test that checks this table against it.
    static const std::map<std::string, Separators> table = {
        {"USD", {".", ","}}, {"EUR", {",", "."}}, {"GBP", {".", ","}}, {"JPY", {".", ","}},
        {"KRW", {".", ","}}, {"CNY", {".", ","}}, {"INR", {".", ","}}, {"BRL", {".", ","}},
        {"MXN", {".", ","}}, {"CAD", {".", ","}}, {"AUD", {".", ","}}, {"RUB", {".", ","}},
        {"TRY", {",", "."}}, {"IDR", {",", "."}}, {"VND", {",", "."}}, {"PLN", {",", "\u00A0"}},
        {"CHF", {".", "\u2019"}}, {"SAR", {"\u066B", "\u066C"}}, {"EGP", {"\u066B", "\u066C"}},
    };
    auto it = table.find(upperCode);
    return it == table.end() ? Separators{} : it->second;
}

std::string TableKeepNumberCharacters(const std::string& price) {
    std::string kept;
    for (size_t i = 0; i < price.size();) {
        const char32_t c = TableNextCodePoint(price, i);
        const int digit = TableDigitValue(c);
        if (digit >= 0)
            kept += static_cast<char>('0' + digit);
        else if (c == '.' || c == ',')
            kept += static_cast<char>(c);
        else if (c == kTableArabicDecimalSeparator)
            kept += '.';
    }
    const size_t first = kept.find_first_not_of(".,");
    if (first == std::string::npos) return {};
    return kept.substr(first, kept.find_last_not_of(".,") - first + 1);
}

#ifdef __EMSCRIPTEN__
// The browser build has no ICU: the table is the culture.
Separators ForCurrency(const std::string& upperCode) { return TableForCurrency(upperCode); }
std::string KeepNumberCharacters(const std::string& price) { return TableKeepNumberCharacters(price); }
#endif

}  // namespace CurrencyCulture
