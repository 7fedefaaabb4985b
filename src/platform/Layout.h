#pragma once
#include <string>
#include <vector>

#include "platform/Vec.h"

// Where content sits inside a rectangle (texts, the cells of a grid).
enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };
// Value names for template fields, in enumeration order.
const std::vector<std::string>& TextAnchorNames();

// Interface objects that have a natural size (a grid of cells, a text, a picture), read by size fitters.
class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    virtual Vector2 MinSize() const = 0;
    virtual Vector2 PreferredSize() const = 0;
};

// Layout passes run by the canvas, parents before children: on each object first the controllers that
// size the object itself, then those that place its children.
class ILayoutSelfController {
public:
    virtual ~ILayoutSelfController() = default;
    virtual void SetLayoutSelf() = 0;
};

class ILayoutGroupController {
public:
    virtual ~ILayoutGroupController() = default;
    virtual void SetLayoutChildren() = 0;
};
