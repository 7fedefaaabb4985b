// Price normalisation for purchase records; the currency cultures come from CurrencyCulture.
#include <cctype>
#include <optional>

#include "sdk/analytics/CurrencyCulture.h"
#include "sdk/analytics/DwhInAppLog.h"

namespace {

using CurrencyCulture::Separators;

// The cast matters: std::toupper is undefined for a negative char, which a non-ASCII byte can be.
std::string Upper(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// Parses digits with the culture's grouping (anywhere before the decimal point) and one decimal point,
// and rounds half away from zero to a whole amount as "N.00". Empty when the text is not such a number.
std::optional<std::string> ParseAndRound(const std::string& p, const Separators& culture) {
    // Digits are kept as text, so a long number cannot overflow.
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
            // Ends here for a group separator before the first digit, a second decimal point or
            // any other character.
            return std::nullopt;
        }
    }
    if (whole.empty() && fraction.empty()) return std::nullopt;
    // For "000" the search finds nothing and returns npos; the min turns that into the full
    // length, so all digits go and "0" is put back below.
    whole.erase(0, std::min(whole.find_first_not_of('0'), whole.size()));
    if (whole.empty()) whole = "0";
    // The first fraction digit settles the rounding: 1234 with fraction 56 becomes 1235.00.
    if (!fraction.empty() && fraction[0] >= '5') {
        // Carries through trailing nines: "199" turns into "100" and then "200", while "999" turns
        // into "000" and gets a leading 1.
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
        std::string p = CurrencyCulture::KeepNumberCharacters(price);
        size_t separators = 0;
        size_t last = std::string::npos;
        for (size_t i = 0; i < p.size(); ++i)
            if (p[i] == '.' || p[i] == ',') {
                ++separators;
                last = i;
            }
        // One separator with two characters after it is taken as the decimal point and the cents
        // are kept. In "4,99" it is at index 1, which is 4 - 3. Other forms go on to be rounded.
        if (separators == 1 && p.size() >= 4 && last == p.size() - 3) {
            p[last] = '.';
            return p;
        }
        const std::string code = Upper(currencyCode);
        // A single separator elsewhere is rewritten to a comma for EUR and a point for USD; for
        // other currencies it stays as it is.
        if (separators == 1 && code == "EUR") p[last] = ',';
        if (separators == 1 && code == "USD") p[last] = '.';
        if (auto rounded = ParseAndRound(p, CurrencyCulture::ForCurrency(code))) return *rounded;
    } catch (...) {
    }
    // Reached when parsing fails or something throws; returns the caller's text, not the filtered
    // copy.
    return price;
}
