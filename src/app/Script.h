#pragma once
#include <string>
#include <vector>

// An input script: one step a line, '#' starts a comment. Pointer positions are reference pixels of a
// 1920x1080 screen measured from the top left, so a script plays the same on any screen size.
struct ScriptStep {
    enum class Kind { Wait, Down, Move, Up, Click, Tap, Pause, Resume, Screenshot, Quit };
    Kind kind = Kind::Wait;
    long frames = 0;     // Wait
    float x = 0, y = 0;  // Down, Move, Up
    std::string text;    // Click: scene path; Screenshot: file
    int line = 0;        // where it stands in the file, for messages
};

constexpr float kReferenceWidth = 1920;
constexpr float kReferenceHeight = 1080;

// Parses a whole script; on the first bad line returns false with "line N: reason" in error.
bool ParseScript(const std::string& text, std::vector<ScriptStep>& steps, std::string& error);
bool LoadScript(const std::string& file, std::vector<ScriptStep>& steps, std::string& error);

// Writes steps in the same format while a desktop session runs: frames between steps become 'wait N'.
class ScriptRecorder {
public:
    // Opens the file at once so a bad path is reported before the session starts.
    bool Open(const std::string& file, std::string& error);
    bool IsOpen() const { return out_ != nullptr; }
    // Frame the next steps belong to (the number of frames run so far).
    void SetFrame(long frame) { frame_ = frame; }
    void Pointer(ScriptStep::Kind kind, float refX, float refY);
    void Simple(ScriptStep::Kind kind);  // Pause, Resume, Quit
    void Comment(const std::string& text);
    // Writes the wait up to the current frame and closes the file.
    void Close();
    ~ScriptRecorder() { Close(); }

private:
    void WaitUpToNow();
    FILE* out_ = nullptr;
    long frame_ = 0, written_ = 0;
};
