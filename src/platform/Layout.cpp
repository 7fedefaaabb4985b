/*
 * Lists the nine anchor names in TextAnchor's order, so a name's index equals its enumerator's
 * value.
 */
#include "platform/Layout.h"

const std::vector<std::string>& TextAnchorNames() {
    static const std::vector<std::string> names{"UpperLeft",   "UpperCenter",  "UpperRight",
                                                "MiddleLeft",  "MiddleCenter", "MiddleRight",
                                                "LowerLeft",   "LowerCenter",  "LowerRight"};
    return names;
}
