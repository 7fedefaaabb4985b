#pragma once
#include <string>

// The popup's texts in one system language ("English", "French", ...).
struct LocalizeInfo {
    std::string Language;
    std::string Cancel;
    std::string Update;
    std::string Title;
};
