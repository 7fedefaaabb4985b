#include "platform/Clipboard.h"

#include "platform/ProcessReset.h"

namespace {
std::string memoryText;
Clipboard::Getter getHook;
Clipboard::Setter setHook;
}  // namespace

std::string Clipboard::Get() { return getHook ? getHook() : memoryText; }

void Clipboard::Set(const std::string& text) {
    ProcessReset::Register(&Clipboard::Reset);
    memoryText = text;
    if (setHook) setHook(text);
}

void Clipboard::SetHooks(Getter getter, Setter setter) {
    ProcessReset::Register(&Clipboard::Reset);
    getHook = std::move(getter);
    setHook = std::move(setter);
}

void Clipboard::Reset() {
    memoryText.clear();
    getHook = nullptr;
    setHook = nullptr;
}
