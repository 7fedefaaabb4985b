#pragma once
#include <map>
#include <string>
#include <tuple>
#include <vector>

typedef struct _TTF_Font TTF_Font;

// TrueType fonts by file, pixel size and style, opened on first use, and the one line-breaking rule every
// text follows: drawing and measuring (layout, best fit) agree because both go through Layout.
class Fonts {
public:
    struct Style {
        std::string file;  // empty: the DejaVu Sans of the system
        int pixelSize = 16;
        bool bold = false, italic = false;
        bool operator<(const Style& o) const {
            return std::tie(file, pixelSize, bold, italic) < std::tie(o.file, o.pixelSize, o.bold, o.italic);
        }
    };
    struct Layout {
        std::vector<std::string> lines;
        std::vector<int> widths;
        int width = 0, height = 0, lineHeight = 0;
    };

    Fonts();
    ~Fonts();
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;

    // Null when the font cannot be opened (logged once per file).
    TTF_Font* Get(const Style& style);
    // Breaks text at its newlines and, when wrapWidth > 0, between words so no line is wider than that
    // (a single word wider than the line stands alone). lineSpacing scales the distance between lines.
    Layout Lay(const std::string& text, const Style& style, int wrapWidth, float lineSpacing);

    static constexpr const char* kRegular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr const char* kBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    static constexpr int kMaxPixelSize = 400;

private:
    int Width(TTF_Font* font, const std::string& text);
    bool ok_ = false;
    std::map<Style, TTF_Font*> fonts_;
    std::map<std::string, bool> failedFiles_;
};
