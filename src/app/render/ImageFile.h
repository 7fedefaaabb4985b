#pragma once
#include <cstdint>
#include <string>
#include <vector>

// An image in memory, 8-bit RGBA, rows from the top. Lets tests and tools read what the renderer wrote
// without knowing SDL.
struct ImageRGBA {
    int width = 0, height = 0;
    std::vector<uint8_t> pixels;

    const uint8_t* At(int x, int y) const { return pixels.data() + (static_cast<size_t>(y) * width + x) * 4; }
};

bool LoadPng(const std::string& file, ImageRGBA& image, std::string& error);
bool SavePng(const std::string& file, const ImageRGBA& image, std::string& error);
