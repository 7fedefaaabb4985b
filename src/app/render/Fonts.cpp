/*
 * Opens SDL_ttf fonts on demand, keeps them by style, and breaks text into measured lines. Lay
 * takes its font from Get, measures with Width, and returns lines and sizes in pixels. When the
 * library did not start or a font is not available, Get returns null and Lay an empty layout, so
 * callers need no separate error path.
 */
#include "render/Fonts.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <sstream>

#include "platform/Log.h"

Fonts::Fonts() {
    // Starting the library is skipped when it already runs. After a failed start ok_ stays false
    // and Get no longer tries to open files.
    if (!TTF_WasInit() && TTF_Init() != 0) {
        Log::Error(std::string("text: SDL_ttf does not start: ") + TTF_GetError());
        return;
    }
    ok_ = true;
}

Fonts::~Fonts() {
    for (auto& [style, font] : fonts_)
        if (font) TTF_CloseFont(font);
}

TTF_Font* Fonts::Get(const Style& requested) {
    Style style = requested;
    // Clamping comes before the lookup, so requests for 900 and 400 pixels share one cache entry.
    style.pixelSize = std::clamp(style.pixelSize, 1, kMaxPixelSize);
    auto it = fonts_.find(style);
    // A stored null is returned too: a style that failed is not opened again.
    if (it != fonts_.end()) return it->second;
    TTF_Font* font = nullptr;
    if (ok_) {
        // A font of the game's own (a resource) carries its weight; the system face has a bold file.
        std::string file = !style.file.empty() ? style.file : style.bold ? kBold : kRegular;
        font = TTF_OpenFont(file.c_str(), style.pixelSize);
        // Each size of a broken file fails on its own, so the log is guarded by file name, not by
        // style.
        if (!font && !failedFiles_[file]) {
            failedFiles_[file] = true;
            Log::Error("text: cannot open font " + file + ": " + TTF_GetError());
        }
        if (!font && !style.file.empty()) {
            Style fallback = style;
            fallback.file.clear();
            font = Get(fallback);
            fonts_[style] = font;
            return font;
        }
        if (font) {
            int flags = TTF_STYLE_NORMAL;
            if (style.italic) flags |= TTF_STYLE_ITALIC;
            // The system face already got its bold file above; only a font with its own file needs
            // bold produced by SDL_ttf.
            if (style.bold && !style.file.empty()) flags |= TTF_STYLE_BOLD;
            TTF_SetFontStyle(font, flags);
        }
    }
    fonts_[style] = font;
    return font;
}

int Fonts::Width(TTF_Font* font, const std::string& text) {
    int w = 0, h = 0;
    if (text.empty() || TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) return 0;
    return w;
}

Fonts::Layout Fonts::Lay(const std::string& text, const Style& style, int wrapWidth, float lineSpacing) {
    Layout out;
    TTF_Font* font = Get(style);
    if (!font) return out;
    auto push = [&](std::string line) {
        out.widths.push_back(Width(font, line));
        out.lines.push_back(std::move(line));
    };
    std::istringstream paragraphs(text);
    for (std::string paragraph; std::getline(paragraphs, paragraph);) {
        if (!paragraph.empty() && paragraph.back() == '\r') paragraph.pop_back();
        // A paragraph that fits keeps its spaces as typed. One that has to be wrapped is split on
        // whitespace, so runs of spaces become one.
        if (wrapWidth <= 0 || Width(font, paragraph) <= wrapWidth) {
            push(paragraph);
            continue;
        }
        std::string line;
        std::istringstream words(paragraph);
        for (std::string word; words >> word;) {
            std::string candidate = line.empty() ? word : line + " " + word;
            // A break needs a line that already holds something, so an overlong word does not
            // leave an empty line before it. With 40 pixel words, 5 pixel spaces and a limit of
            // 100, two words make 85 and the third moves down.
            if (!line.empty() && Width(font, candidate) > wrapWidth) {
                push(line);
                line = word;
            } else {
                line = candidate;
            }
        }
        push(line);
    }
    // getline does not report the empty line after a final newline; without this "a\n" would have
    // one line and a caret would stay on it.
    if (!text.empty() && text.back() == '\n') push("");
    out.lineHeight = static_cast<int>(std::lround(TTF_FontLineSkip(font) * std::max(0.0f, lineSpacing)));
    for (int w : out.widths) out.width = std::max(out.width, w);
    // The last line counts with its full font height, not the spacing: three lines with spacing 20
    // and font height 19 are 59 high.
    if (!out.lines.empty())
        out.height = out.lineHeight * static_cast<int>(out.lines.size() - 1) + TTF_FontHeight(font);
    return out;
}
