/*
 * Converts a shot list between its text form and its values. Parse reads line by line and stops at
 * the first bad one, while Text writes the same words back in the order carry, random, shots. A
 * header given to Text goes in unchanged, so it must consist of complete lines that Parse accepts,
 * such as comments.
 */
#include "launcher/ShotList.h"

#include <cstdio>
#include <sstream>

Result<ShotList> ShotList::Parse(const std::string& text) {
    ShotList list;
    std::istringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        // Cutting at the hash allows a comment after values too. Lines left blank are skipped but
        // still counted, so error messages name the true line.
        if (const size_t hash = line.find('#'); hash != std::string::npos) line.resize(hash);
        std::istringstream words(line);
        std::string word;
        if (!(words >> word)) continue;
        const std::string where = "line " + std::to_string(number) + ": ";
        std::string rest;
        if (word == "carry") {
            // Reading into rest succeeds only if something follows the number, which makes extra
            // words an error.
            if (!(words >> list.stepCarry) || list.stepCarry < 0 || (words >> rest))
                return Result<ShotList>::Fail(where + "carry wants one number of seconds, 0 or more");
        } else if (word == "random") {
            if (!(words >> list.random.state >> list.random.increment) || (words >> rest))
                return Result<ShotList>::Fail(where + "random wants two whole numbers (state, increment)");
            list.hasRandom = true;
        } else if (word == "shot") {
            Shot shot;
            if (!(words >> shot.wait >> shot.aim >> shot.angle >> shot.tapDelay) || shot.aim < 0 ||
                shot.wait < shot.aim || shot.tapDelay < 0 || (words >> rest))
                return Result<ShotList>::Fail(where + "shot wants WAIT AIM ANGLE TAP (frames, AIM <= WAIT, degrees, frames)");
            list.shots.push_back(shot);
        } else {
            return Result<ShotList>::Fail(where + "unknown word '" + word + "'");
        }
    }
    if (list.shots.empty()) return Result<ShotList>::Fail("no shot in the list");
    return list;
}

std::string ShotList::Text(const std::string& header) const {
    std::string out = header;
    char buf[96];
    // 17 significant digits bring a double back exactly; the 9 used for the angle below do the
    // same for a float.
    std::snprintf(buf, sizeof buf, "carry %.17g\n", stepCarry);
    out += buf;
    // Left out when no state was recorded, so that reading the text back leaves hasRandom false.
    if (hasRandom)
        out += "random " + std::to_string(random.state) + " " + std::to_string(random.increment) + "\n";
    for (const Shot& s : shots) {
        std::snprintf(buf, sizeof buf, "shot %d %d %.9g %d\n", s.wait, s.aim, static_cast<double>(s.angle), s.tapDelay);
        out += buf;
    }
    return out;
}

std::string ShotList::ResourcePath(int map, Mode mode) {
    return "Solutions/" + std::to_string(map) + (mode == Mode::Hard ? "-hard" : "-normal");
}
