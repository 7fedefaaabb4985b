#pragma once
#include <string>

#include "Solver.h"

class AppLoop;
class ScriptHost;

// Plays a shot list the way a player who asks to be shown sees it: the map, started by the loop, is
// played up to its first shot, then the game's demonstration restarts it and plays the list. Won when
// the demonstration reaches the map's win condition; nothing is granted, so stars stay as they were.
SolveResult ReplayShotList(AppLoop& loop, ScriptHost& host, int map, bool hard, const std::string& file);
