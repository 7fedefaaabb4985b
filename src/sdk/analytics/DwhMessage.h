#pragma once
#include <cstdint>
#include <string>

class DataWrapper;

// One warehouse record. The constructor gathers the identity of app, device and player and the A/B state
// of that moment, and draws the record's per-kind sequence number; each kind adds its own fields and names
// its endpoint path. Field names are the JSON member names.
class DwhMessage {
public:
    static constexpr const char* kSdkVersion = "2.2.4";

    virtual ~DwhMessage() = default;

    // The record's class name ("DwhSessionLog"): the envelope's MessageType and the sequence key's prefix.
    const std::string& ClassName() const { return className_; }
    // Warehouse host followed by the kind's path.
    std::string GetAPI() const;
    // The record as compact JSON text, common members first.
    std::string ToJson() const;
    // A new envelope holding this record.
    DataWrapper Wrap() const;

    // A text cut to its first maxCharacters characters (code points, so UTF-8 is never split).
    static std::string TrimIfTooLong(const std::string& text, size_t maxCharacters);

    std::string abTestingValue;
    std::string abTestingVariable;
    std::string accountId;
    std::string appVersion;
    std::string deviceId;
    std::string gameId;
    std::string gameName;
    std::string installDay;
    int32_t level = 0;
    std::string platform;
    int32_t retentionDay = 0;
    std::string sdkVersion = kSdkVersion;
    int32_t apiId = 0;
    int64_t clientCreateDate = 0;

    // Receives the members of a record, in order; ToJson's writer builds the JSON object from them.
    class Writer {
    public:
        virtual ~Writer() = default;
        virtual void Text(const char* name, const std::string& value) = 0;
        virtual void Integer(const char* name, int64_t value) = 0;
        virtual void Float(const char* name, double value) = 0;
    };

protected:
    DwhMessage(const char* className, const char* path, int64_t clientCreateDate);
    // The kind's own members; a member named like a common one replaces it.
    virtual void WriteFields(Writer& writer) const = 0;

private:
    // Next number of this kind's sequence in the store: 0, 1, 2, ... over the store's life.
    int32_t GetApiId() const;

    std::string className_;
    const char* path_;
};
