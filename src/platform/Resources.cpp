/*
 * Turns resource paths into files below the assets folder, and those files into parsed templates
 * or plain text. Loads go through CheckPath and FilePath before ReadWhole touches the disk, and
 * failures travel back as a Result message. One ResourceState, reached through S(), holds the
 * root, the templates parsed so far and the names being parsed. Only successful template parses
 * are cached, so a failed load is tried again at the next call, and text is read afresh each time.
 */
#include "platform/Resources.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "platform/Engine.h"
#include "platform/Log.h"

namespace fs = std::filesystem;

namespace {
// 64 * 1048576 = 67108864 bytes; a file of exactly this size still passes, since ReadWhole rejects
// only larger ones.
constexpr std::uintmax_t kMaxFileBytes = 64u << 20;

std::string DefaultRoot() {
    if (const char* env = std::getenv("ZORBEL_ASSETS"); env && *env) return env;
#ifdef ZORBEL_SOURCE_DIR
    std::error_code ec;
    if (fs::is_directory(ZORBEL_SOURCE_DIR "/assets", ec)) return ZORBEL_SOURCE_DIR "/assets";
#endif
    // The link names the running program, so /opt/game/bin/app gives /opt/game/bin/assets. If it
    // cannot be read, "assets" is taken relative to the working directory.
    std::error_code ec2;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec2);
    return ec2 ? std::string("assets") : (exe.parent_path() / "assets").string();
}

struct ResourceState {
    std::string root = DefaultRoot();
    // The transparent comparator lets find take a string_view without building a string first.
    std::map<std::string, TemplatePtr, std::less<>> cache;
    std::set<std::string, std::less<>> loading;  // templates being parsed now, to catch one that includes itself
};
ResourceState& S() {
    // Built at the first call, so the environment is read then and not during static
    // initialisation.
    static ResourceState state;
    return state;
}

std::string Quoted(std::string_view s) { return "\"" + std::string(s) + "\""; }

// The size is checked before any byte is read. An empty file yields an empty string and not a
// failure, because inserting nothing sets the fail bit on text, not on in.
Result<std::string> ReadWhole(const std::string& file, const std::string& shown) {
    std::error_code ec;
    auto size = fs::file_size(file, ec);
    if (ec) return Result<std::string>::Fail(shown + ": cannot read: " + ec.message());
    if (size > kMaxFileBytes) return Result<std::string>::Fail(shown + ": file too large");
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    if (!in && !in.eof()) return Result<std::string>::Fail(shown + ": cannot read");
    return text.str();
}
}  // namespace

// Without an engine there are no frames to count, so the request is done at once.
bool ResourceRequest::isDone() const {
    return !Engine::HasCurrent() || Engine::Current().time().frameCount >= readyFrame_;
}

void Resources::SetRoot(std::string assetsDir) {
    S().root = std::move(assetsDir);
    // Cache keys do not contain the root, so old entries would otherwise keep answering for the
    // previous folder.
    S().cache.clear();
}

const std::string& Resources::Root() { return S().root; }

void Resources::ClearCache() { S().cache.clear(); }

std::string Resources::CheckPath(std::string_view path) {
    if (path.empty()) return "empty resource path";
    if (path.front() == '/') return "resource path " + Quoted(path) + " must be relative to Resources/";
    for (char c : path) {
        if (c == '\\') return "resource path " + Quoted(path) + " must separate folders with '/'";
        // The cast matters where char is signed: UTF-8 bytes from 0x80 up would be negative and
        // count as control characters.
        if (static_cast<unsigned char>(c) < 0x20) return "resource path " + Quoted(path) + " holds a control character";
    }
    // Walks the parts between slashes. "Map/Map 12" gives "Map" and then "Map 12", where no slash
    // is left and the path passes. "Map//a" and "Map/" each produce an empty part and are refused.
    size_t start = 0;
    while (true) {
        size_t slash = path.find('/', start);
        std::string_view part = path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        if (part == "..") return "resource path " + Quoted(path) + " leaves the assets";
        if (part.empty() || part == ".") return "resource path " + Quoted(path) + " has an empty or '.' part";
        if (slash == std::string_view::npos) return {};
        start = slash + 1;
    }
}

Result<std::string> Resources::FilePath(std::string_view path, std::initializer_list<std::string_view> extensions) {
    using R = Result<std::string>;
    if (std::string why = CheckPath(path); !why.empty()) return R::Fail(why);
    const fs::path base = fs::path(Root()) / "Resources";
    std::string tried;
    for (std::string_view ext : extensions) {
        // The extension is appended, not substituted, so a dot inside the resource name survives.
        fs::path file = base / (std::string(path) + std::string(ext));
        std::error_code ec;
        if (!fs::is_regular_file(file, ec)) {
            tried += (tried.empty() ? "" : ", ") + std::string(ext);
            continue;
        }
        // A link inside the assets must not lead out of them.
        fs::path real = fs::canonical(file, ec);
        fs::path realBase = fs::canonical(base, ec);
        if (ec) return R::Fail("Resources/" + std::string(path) + std::string(ext) + ": " + ec.message());
        // Compares whole path components, not characters: with the base /a/Resources, a file
        // resolved to /a/Resources2/x differs at the second component and is refused, though its
        // text starts with the base.
        auto [baseEnd, realIt] = std::mismatch(realBase.begin(), realBase.end(), real.begin(), real.end());
        if (baseEnd != realBase.end())
            return R::Fail("Resources/" + std::string(path) + std::string(ext) + ": leads outside the assets");
        return file.string();
    }
    return R::Fail("Resources/" + std::string(path) + " (" + tried + "): no such resource under " + base.string());
}

Result<TemplatePtr> Resources::TryLoad(std::string_view path) {
    using R = Result<TemplatePtr>;
    ResourceState& s = S();
    if (auto it = s.cache.find(path); it != s.cache.end()) return it->second;
    // Taken before this path joins loading, so it is true only for a call not made from within
    // another template's parse.
    const bool outermost = s.loading.empty();
    auto fail = [&](std::string message) {
        if (outermost) Log::Error(message);  // nested failures come back inside the outer message
        return R::Fail(std::move(message));
    };
    // A template enters the cache only after its parse ends, so one that is reached again while
    // still parsing misses the cache and is caught here.
    if (s.loading.contains(path)) return fail("Resources/" + std::string(path) + ".json: $: template includes itself");
    auto file = FilePath(path, {".json"});
    if (!file) return fail(file.error());
    auto text = ReadWhole(*file, "Resources/" + std::string(path) + ".json");
    if (!text) return fail(text.error());
    s.loading.emplace(path);
    auto parsed = Template::Parse(*text, path);
    // Removed before the result is examined, so a failed parse does not make later loads look
    // recursive.
    s.loading.erase(std::string(path));
    if (!parsed) return fail(parsed.error());
    s.cache.emplace(std::string(path), *parsed);
    return parsed;
}

TemplatePtr Resources::Load(std::string_view path) {
    auto result = TryLoad(path);
    return result ? *result : nullptr;
}

// The reading and parsing happen inside this call; only the completion is delayed. Asked for in
// frame 10, the request reports done from frame 11.
std::shared_ptr<ResourceRequest> Resources::LoadAsync(std::string_view path) {
    int64_t ready = Engine::HasCurrent() ? Engine::Current().time().frameCount + 1 : 0;
    return std::make_shared<ResourceRequest>(TryLoad(path), ready);
}

Result<std::string> Resources::TryLoadText(std::string_view path) {
    // The first extension that exists wins, so a .csv hides a .txt of the same name.
    auto file = FilePath(path, {".csv", ".txt", ".json", ".shots"});
    if (!file) {
        Log::Error(file.error());
        return file;
    }
    auto text = ReadWhole(*file, "Resources/" + std::string(path));
    if (!text) Log::Error(text.error());
    return text;
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
    auto text = TryLoadText(path);
    if (!text) return std::nullopt;
    // Moves the string out of the Result instead of copying it. An empty file gives an empty
    // string, which differs from nullopt.
    return std::move(*text);
}
