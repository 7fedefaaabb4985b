#pragma once
#include <string>
#include <vector>

// The named sorting layers, back to front. World renderers draw by (layer index, order in layer); the
// interface canvas draws after every world layer. Default sits above the backdrop so a renderer whose
// template leaves the layer unset never vanishes behind the background.
class SortingLayer {
public:
    static const std::vector<std::string>& Names();
    // Index of a layer name; an unknown name counts as Default.
    static int Index(const std::string& name);
    static bool Exists(const std::string& name);
    static constexpr const char* kDefault = "Default";
};
