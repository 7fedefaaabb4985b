#pragma once
#include "platform/GameObject.h"
#include "platform/Template.h"

// New objects from a template or as a copy of a scene object, in the current engine's scene. The whole
// tree is built inactive, its fields and references set, and then the root is activated (unless the
// template says it is inactive), so Awake and OnEnable see a complete tree with every reference wired.

// Under parent (or at the root) with the template's own local placement.
GameObject& Instantiate(const Template& tpl, Transform* parent = nullptr);
// At a world position and rotation (degrees), under parent.
GameObject& Instantiate(const Template& tpl, Vector3 position, float rotation, Transform* parent = nullptr);
// Built the same way but left inactive, for a caller that finishes the object before it wakes.
GameObject& InstantiateInactive(const Template& tpl, Transform* parent = nullptr);

// A copy of a scene object and everything under it: same names, placement, active flags and fields.
// References into the copied tree point at the copies; references outside it are kept. Component types
// that were never registered cannot be copied and are left out, with an error logged.
GameObject& Instantiate(const GameObject& original, Transform* parent = nullptr);
GameObject& Instantiate(const GameObject& original, Vector3 position, float rotation, Transform* parent = nullptr);
