#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/Result.h"
#include "platform/Vec.h"

// World-wide physics settings: gravity, solver iterations and which of the 32 layers collide with which.
// They live in one data file (Resources "Settings/Physics2D"); the built-in copy is used when the file is
// missing or broken, so a damaged install still plays.
class Physics2DSettings {
public:
    static constexpr int kLayerCount = 32;

    Vector2 gravity{0, -9.81f};
    int velocityIterations = 8;
    int positionIterations = 3;

    // Symmetric; layers outside 0..31 never collide.
    bool Collides(int a, int b) const;
    void SetCollides(int a, int b, bool collides);
    // Bit i set when `layer` collides with layer i.
    uint32_t CollisionMask(int layer) const;
    bool operator==(const Physics2DSettings&) const = default;

    // The game's matrix as shipped, for when the file cannot be read.
    static Physics2DSettings BuiltIn();
    // Reads the file's text; `shown` names the file in the message.
    static Result<Physics2DSettings> Parse(std::string_view json, std::string_view shown);
    // The file through Resources, else BuiltIn() with the reason logged.
    static Physics2DSettings Load();

private:
    std::array<uint32_t, kLayerCount> masks_ = AllCollide();
    static constexpr std::array<uint32_t, kLayerCount> AllCollide() {
        std::array<uint32_t, kLayerCount> m{};
        for (auto& v : m) v = 0xFFFFFFFFu;
        return m;
    }
};
