#pragma once
#include <functional>
#include <string>

// The system clipboard. Kept in memory; a front end that can reach the real clipboard installs hooks,
// and then every Get and Set goes through them.
class Clipboard {
public:
    static std::string Get();
    static void Set(const std::string& text);

    using Getter = std::function<std::string()>;
    using Setter = std::function<void(const std::string&)>;
    // Empty hooks fall back to the in-memory text.
    static void SetHooks(Getter getter, Setter setter);
    // Forgets the text and the hooks (between tests).
    static void Reset();
};
