#pragma once
#include <string>

// What price normalisation needs from a currency's culture. Natively ICU's locale data answers
// (CurrencyCultureIcu.cpp); the browser build has no ICU and uses the fixed table of CurrencyTable.cpp,
// which gives the same answers for the currencies the game and its stores use.
namespace CurrencyCulture {

struct Separators {
    std::string decimal = ".";
    std::string group = ",";
};

// Separators of the first locale with a region (alphabetically) whose region's current currency is
// `upperCode`; the invariant form ("." and ",") when none is.
Separators ForCurrency(const std::string& upperCode);
// Digits of any script as 0-9, "." and "," kept (the Arabic decimal separator as "."), the rest dropped;
// then separators trimmed from both ends.
std::string KeepNumberCharacters(const std::string& price);

// The fixed table: the currencies it lists answer as ICU does; any other has the invariant form.
Separators TableForCurrency(const std::string& upperCode);
// The same as KeepNumberCharacters for every decimal digit of Unicode 15 (ICU 72's data).
std::string TableKeepNumberCharacters(const std::string& price);

}  // namespace CurrencyCulture
