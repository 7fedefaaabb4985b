#pragma once
#include <functional>
#include <string>

// A fork copies every mapping of the process, and the front end links about 110 shared libraries (some
// 600 mappings), which costs a copy more than the shot it then plays. The copies only step the game: the
// C and C++ runtimes, the physics library and the libraries that run code at every fork are all they
// need. Runs body in a copy that leaves every other library out of the copies it makes (madvise
// MADV_DONTFORK). A copy that reaches into a library left out dies of a signal; InCopy counts that in a
// count shared by the whole tree of copies, and then body runs again in a copy with full copies, so what
// it returns never depends on the libraries left out, only how long it takes.
std::string PlayInLeanCopies(const std::function<std::string()>& body);
