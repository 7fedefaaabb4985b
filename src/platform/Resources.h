#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Result.h"
#include "platform/Routine.h"
#include "platform/Template.h"

// A load started by Resources::LoadAsync: done at the earliest one frame after it was asked for, so a
// routine waiting on it (co_await WaitFor(request)) always yields at least once.
class ResourceRequest final : public AsyncOperation {
public:
    ResourceRequest(Result<TemplatePtr> result, int64_t readyFrame)
        : result_(std::move(result)), readyFrame_(readyFrame) {}
    bool isDone() const override;
    // The loaded template once done; null before, or when the load failed.
    TemplatePtr asset() const { return isDone() && result_ ? *result_ : nullptr; }
    // Why the load failed (empty when it did not).
    const std::string& error() const { return result_.error(); }

private:
    Result<TemplatePtr> result_;
    int64_t readyFrame_;
};

// Everything under <assets>/Resources, by resource path without extension ("Map/Map 12", "CSV/Quest").
// A resource path is relative, uses '/' and never names a file outside the assets.
class Resources {
public:
    // The assets folder (the one holding Resources/). Chosen at first use: $ZORBEL_ASSETS, else the source
    // tree's assets/, else assets/ beside the executable. Setting it empties the cache.
    static void SetRoot(std::string assetsDir);
    static const std::string& Root();

    // Template by resource path (".json"), parsed once and cached. Null on failure, with the reason logged.
    static TemplatePtr Load(std::string_view path);
    // The same with the reason: one message naming the file, the JSON path and what is wrong.
    static Result<TemplatePtr> TryLoad(std::string_view path);
    static std::shared_ptr<ResourceRequest> LoadAsync(std::string_view path);

    // A text asset (".csv", ".txt", ".json", then ".shots"). Empty on failure, with the reason logged.
    static std::optional<std::string> LoadText(std::string_view path);
    static Result<std::string> TryLoadText(std::string_view path);

    // The file of a resource with one of the given extensions (".png", ".json", ...), checked to exist
    // and to stay inside the assets; for loaders of other kinds of asset.
    static Result<std::string> FilePath(std::string_view path, std::initializer_list<std::string_view> extensions);
    // Empty when path is a well-formed resource path, else why not.
    static std::string CheckPath(std::string_view path);

    static void ClearCache();
};
