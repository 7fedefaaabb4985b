/*
 * Reads input scripts and writes them. ParseScript turns text into steps line by line, and
 * LoadScript feeds it a whole file. ScriptRecorder goes the other way: it puts each event behind a
 * wait for the frames since the last one, using verbs that ParseScript accepts, so a recorded
 * session can be replayed. On a parse error the steps read before the bad line stay in the list.
 */
#include "Script.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace {

// from_chars also reads "inf" and "nan", so the result has to be tested for being finite.
bool ParseNumber(const std::string& word, float& out) {
    const char* end = word.data() + word.size();
    auto [ptr, ec] = std::from_chars(word.data(), end, out);
    return ec == std::errc() && ptr == end && std::isfinite(out);
}

// The carriage return is in the set because files are read in binary, where Windows line ends keep
// it.
std::string Trim(const std::string& s) {
    size_t b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return {};
    size_t e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

}  // namespace

bool ParseScript(const std::string& text, std::vector<ScriptStep>& steps, std::string& error) {
    std::istringstream in(text);
    std::string raw;
    int lineNo = 0;
    while (std::getline(in, raw)) {
        ++lineNo;
        // Without a '#' the search gives npos and substr keeps the whole line. A '#' inside a path
        // cuts the path there as well.
        std::string line = Trim(raw.substr(0, raw.find('#')));
        if (line.empty()) continue;
        auto fail = [&](const std::string& why) {
            error = "line " + std::to_string(lineNo) + ": " + why + " ('" + line + "')";
            return false;
        };
        size_t space = line.find_first_of(" \t");
        std::string verb = line.substr(0, space);
        // A verb standing alone leaves space at npos, and substr would throw if it started there.
        std::string rest = space == std::string::npos ? "" : Trim(line.substr(space));
        std::istringstream words(rest);
        // Verbs with a fixed number of arguments use these words; click and screenshot use rest,
        // which keeps its inner spaces.
        std::vector<std::string> args;
        for (std::string w; words >> w;) args.push_back(w);

        ScriptStep step;
        step.line = lineNo;
        if (verb == "wait") {
            step.kind = ScriptStep::Kind::Wait;
            float n = 0;
            // The count is read as a float, so "1e3" means 1000 and "2.5" is refused. The upper
            // bound keeps the cast within even a 32-bit long.
            if (args.size() != 1 || !ParseNumber(args[0], n) || n < 0 || n != std::floor(n) || n > 1e9f)
                return fail("wait needs a whole number of frames");
            step.frames = static_cast<long>(n);
        } else if (verb == "down" || verb == "move" || verb == "up") {
            step.kind = verb == "down"   ? ScriptStep::Kind::Down
                        : verb == "move" ? ScriptStep::Kind::Move
                                         : ScriptStep::Kind::Up;
            if (args.size() != 2 || !ParseNumber(args[0], step.x) || !ParseNumber(args[1], step.y))
                return fail(verb + " needs X Y in reference pixels");
        } else if (verb == "click") {
            step.kind = ScriptStep::Kind::Click;
            if (rest.empty()) return fail("click needs the scene path of an interface object");
            step.text = rest;  // paths may hold spaces ("Canvas/Map 12")
        } else if (verb == "screenshot") {
            step.kind = ScriptStep::Kind::Screenshot;
            if (rest.empty()) return fail("screenshot needs a file");
            step.text = rest;
        } else if (verb == "tap" || verb == "pause" || verb == "resume" || verb == "quit") {
            if (!args.empty()) return fail(verb + " takes no argument");
            step.kind = verb == "tap"      ? ScriptStep::Kind::Tap
                        : verb == "pause"  ? ScriptStep::Kind::Pause
                        : verb == "resume" ? ScriptStep::Kind::Resume
                                           : ScriptStep::Kind::Quit;
        } else {
            return fail("unknown step '" + verb + "'");
        }
        steps.push_back(std::move(step));
    }
    return true;
}

bool LoadScript(const std::string& file, std::vector<ScriptStep>& steps, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot read script " + file;
        return false;
    }
    std::stringstream buffer;
    buffer << in.rdbuf();
    if (!ParseScript(buffer.str(), steps, error)) {
        error = file + ": " + error;
        return false;
    }
    return true;
}

bool ScriptRecorder::Open(const std::string& file, std::string& error) {
    // An earlier recording must be finished before the counters are reset, because its closing
    // wait is worked out from them.
    Close();
    out_ = std::fopen(file.c_str(), "w");
    if (!out_) {
        error = "cannot write " + file;
        return false;
    }
    frame_ = written_ = 0;
    return true;
}

// With written_ at 10 and frame_ at 25 this writes "wait 15". Events of the same frame get no wait
// between them, so a replay queues them together.
void ScriptRecorder::WaitUpToNow() {
    if (frame_ > written_) std::fprintf(out_, "wait %ld\n", frame_ - written_);
    written_ = frame_;
}

void ScriptRecorder::Pointer(ScriptStep::Kind kind, float refX, float refY) {
    if (!out_) return;
    WaitUpToNow();
    const char* verb = kind == ScriptStep::Kind::Down ? "down" : kind == ScriptStep::Kind::Up ? "up" : "move";
    // The shortest text that reads back as the same float, so a replay presses the very same point.
    auto text = [](float v) {
        // The buffer has room for the shortest form of any float. to_chars adds no terminator, so
        // the string is built from the end pointer.
        char buf[32];
        auto r = std::to_chars(buf, buf + sizeof buf, v);
        return std::string(buf, r.ptr);
    };
    std::fprintf(out_, "%s %s %s\n", verb, text(refX).c_str(), text(refY).c_str());
}

void ScriptRecorder::Simple(ScriptStep::Kind kind) {
    if (!out_) return;
    WaitUpToNow();
    // Any kind other than Pause and Resume is written as quit, so callers must pass only those
    // three.
    const char* verb = kind == ScriptStep::Kind::Pause    ? "pause"
                       : kind == ScriptStep::Kind::Resume ? "resume"
                                                          : "quit";
    std::fprintf(out_, "%s\n", verb);
}

void ScriptRecorder::Comment(const std::string& text) {
    // No wait is written first; the frames passed are still counted before the next step, so a
    // comment does not shift the timing.
    if (out_) std::fprintf(out_, "# %s\n", text.c_str());
}

void ScriptRecorder::Close() {
    // Makes a second call do nothing, as when the destructor follows an explicit Close.
    if (!out_) return;
    WaitUpToNow();  // the frames after the last step, so a replay runs as long as the session did
    std::fclose(out_);
    out_ = nullptr;
}
