// Every picture the interface draws sliced has a nine-slice border that fits it: without one the corners
// stretch with the panel and go jagged.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "platform/Resources.h"
#include "platform/SpriteAsset.h"

namespace {

namespace fs = std::filesystem;

// The sprites of the sliced images anywhere in one template file.
void SlicedSprites(const nlohmann::json& j, std::set<std::string>& out) {
    // A node that is neither object nor array ends the recursion. That covers plain values and the
    // discarded value a failed parse returns.
    if (j.is_object()) {
        const auto type = j.find("type"), mode = j.find("imageType"), sprite = j.find("sprite");
        // The three keys must sit in the same object, and each iterator is compared with end()
        // before it is read. The is_string test keeps get from throwing on a sprite that is null.
        if (type != j.end() && *type == "Image" && mode != j.end() && *mode == "Sliced" &&
            sprite != j.end() && sprite->is_string())
            out.insert(sprite->get<std::string>());
        // The walk goes on below a match too, so a sliced image nested inside another is found.
        for (const auto& [key, value] : j.items()) SlicedSprites(value, out);
    } else if (j.is_array()) {
        for (const auto& value : j) SlicedSprites(value, out);
    }
}

TEST(SlicedArt, EverySlicedInterfacePictureHasABorderThatFitsIt) {
    std::set<std::string> sprites;
    const fs::path ui = fs::path(Resources::Root()) / "Resources" / "UI";
    ASSERT_TRUE(fs::is_directory(ui)) << ui;
    for (const auto& entry : fs::recursive_directory_iterator(ui)) {
        const std::string name = entry.path().filename().string();
        // extension() gives the last suffix alone, so "panel.sprite.json" also counts as ".json"
        // and has to be left out by its full name.
        if (entry.path().extension() != ".json" || name.ends_with(".sprite.json")) continue;
        std::ifstream in(entry.path());
        // With exceptions off, a file that does not parse adds no sprites instead of ending the
        // test.
        SlicedSprites(nlohmann::json::parse(in, nullptr, false), sprites);
    }
    // Without this floor an empty set would skip the loop below and the test would pass having
    // checked nothing.
    ASSERT_GE(sprites.size(), 5u) << "the panels, buttons and ribbons are drawn sliced";
    for (const std::string& path : sprites) {
        const auto sprite = SpriteAsset::Find(path);
        ASSERT_TRUE(sprite) << path;
        EXPECT_GT(sprite->borderLeft + sprite->borderRight + sprite->borderBottom + sprite->borderTop, 0)
            << path << " has no border";
        // Strictly less, so that a middle strip is left to stretch: a sprite 64 wide fails with
        // borders 32 + 32 and passes with 31 + 32.
        EXPECT_LT(sprite->borderLeft + sprite->borderRight, sprite->width) << path;
        EXPECT_LT(sprite->borderBottom + sprite->borderTop, sprite->height) << path;
    }
}

}  // namespace
