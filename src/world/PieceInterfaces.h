#pragma once
#include "platform/Vec.h"

class Rigidbody2D;

// The small contracts between structure pieces and what touches them. Components implement them beside
// their Component base; callers find them with GetComponent<Interface>() (a cross-cast).

// Something a saw destroys or damages on touch.
class ISawTarget {
public:
    virtual ~ISawTarget() = default;
    virtual void OnSawHit() = 0;
};

// A piece that can be hidden while its structure builds up and shown when its turn comes.
class IPieceVisual {
public:
    virtual ~IPieceVisual() = default;
    virtual void ShowPiece() = 0;
    virtual void HidePiece() = 0;
};

// Impact multipliers an animal (or what it carries) gives its hits on pieces of one material group; a
// piece multiplies the impulse by every such value on the hitting body's object.
class IImpactScaleGroup0 {
public:
    virtual ~IImpactScaleGroup0() = default;
    virtual float GetImpactScale() = 0;
};
class IImpactScaleGroup1 {
public:
    virtual ~IImpactScaleGroup1() = default;
    virtual float GetImpactScale() = 0;
};
class IImpactScaleGroup2 {
public:
    virtual ~IImpactScaleGroup2() = default;
    virtual float GetImpactScale() = 0;
};

// What a piece needs of a launched animal that breaks it: where the animal was and how fast it went at
// the last physics step (before the contact), so it can fly on through, and whether it carries the
// strength potion (full speed kept).
class IPieceHitter {
public:
    virtual ~IPieceHitter() = default;
    virtual Vector2 LastPosition() const = 0;
    virtual Vector2 LastVelocity() const = 0;
    virtual bool CarriesStrengthPotion() const = 0;
    virtual Rigidbody2D* HitterBody() const = 0;
};
