#pragma once
#include <functional>
#include <string>

// A fork copies every mapping of the process, and the front end links about 110 shared libraries (some
// 600 mappings), which costs a copy more than the shot it then plays. The copies only step the game: the
// C and C++ runtimes, the physics library and the libraries that run code at every fork are all they
// need. Runs body in a copy that has every other library taken out, and so have all the copies it makes.
// A copy that reaches into a library taken out dies of a signal; InCopy counts that in a count shared by
// the whole tree of copies, and then body runs again in a full copy, so what it returns never depends on
// the libraries taken out, only how long it takes.
std::string PlayInLeanCopies(const std::function<std::string()>& body);

// Off: PlayInLeanCopies runs body in a full copy (solve --full-copies, to check the lean ones against).
void UseLeanCopies(bool on);
