#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <type_traits>
#include <typeindex>
#include <variant>
#include <vector>

#include "sdk/core/ConfigObject.h"
#include "sdk/core/ExecState.h"
#include "sdk/core/ReceiveConfigObject.h"
#include "sdk/core/VEvent.h"

// Base of the SDK's setting holders. Each holder declares its fields (name, kind, default) in its
// constructor; values from the configuration gateway are written into the fields whose names match
// exactly (case-sensitive). The gateway's answer is stored under "VANTOR_CONFIG" and applied again at
// the next launch before the new request returns. The running A/B test and its values are kept for
// the analytics messages and sent back with the next request.
//
// Field values may be written on a worker while the main thread reads them: each read sees the old or
// the new value.
class VantorConfig {
public:
    virtual ~VantorConfig();

    // The registered holder of class T (InitConfig runs first); a fresh unregistered T when T is not a
    // registered holder.
    template <class T>
    static std::shared_ptr<T> Instance() {
        InitConfig();
        if (auto holder = Registered(typeid(T))) return std::static_pointer_cast<T>(holder);
        return std::make_shared<T>();
    }

    // Adds a game's own holder class (T derives from VantorConfig and declares its fields in its default
    // constructor). Call before the SDK starts; a holder added later is made at once and given the
    // stored answer. A class added twice is kept once.
    template <class T>
    static void Register() {
        static_assert(std::is_base_of_v<VantorConfig, T> && std::is_default_constructible_v<T>);
        AddHolderClass(typeid(T), [] { return std::shared_ptr<VantorConfig>(std::make_shared<T>()); });
    }

    // Once per process: makes the holders (the SDK's, then the registered ones) and applies the stored
    // answer.
    static void InitConfig();
    // Applies a received list to every holder, then rebuilds the A/B list from its abTesting entries.
    static void UpdateFromReceivedConfigObjList(const std::vector<ReceiveConfigObject>& objects);
    // Asks the gateway (blocking; run on a worker) and applies, stores and announces the answer. Any
    // failure leaves UpdateFromNet Failed and the earlier values in force.
    static void UpdateFromWeb();

    static std::optional<std::string> RunningAbTesting();
    static std::vector<ConfigObject> TestingConfigs();
    static ExecState UpdateFromNet();
    // Raised on the main thread after a gateway answer has been applied.
    static VEvent OnUpdateFromNet;

    // Writes one field from a received JSON value, converted to the field's kind: a text field takes
    // a text, number or boolean; a bool field a boolean, a number (non-zero is true) or the text
    // "true"/"false" in any letter case; a number field a number or a text holding one, whole and in
    // range for the integer kinds, finite for the floating kinds. False when there is no such field or
    // no conversion (the field keeps its value).
    bool TrySetField(const std::string& name, const std::string& jsonValue);

    static constexpr const char* kStoreKey = "VANTOR_CONFIG";
    static void ResetState();

protected:
    // Field names are kept as given: pass literals.
    void DeclareText(const char* name, std::string defaultValue);
    void DeclareBool(const char* name, bool defaultValue);
    void DeclareInt32(const char* name, int32_t defaultValue);
    void DeclareInt64(const char* name, int64_t defaultValue);
    void DeclareFloat(const char* name, float defaultValue);
    void DeclareDouble(const char* name, double defaultValue);
    std::string GetText(const char* name) const;
    bool GetBool(const char* name) const;
    int32_t GetInt32(const char* name) const;
    int64_t GetInt64(const char* name) const;
    float GetFloat(const char* name) const;
    double GetDouble(const char* name) const;

private:
    static std::shared_ptr<VantorConfig> Registered(std::type_index type);
    static void AddHolderClass(std::type_index type, std::function<std::shared_ptr<VantorConfig>()> create);

    using Value = std::variant<bool, std::string, int32_t, int64_t, float, double>;
    struct Field {
        const char* name;
        Value value;
    };
    template <class T>
    void Declare(const char* name, T defaultValue);
    template <class T>
    T Get(const char* name) const;
    const Field* FindField(const char* name) const;

    mutable std::mutex mutex_;
    std::vector<Field> fields_;
};
