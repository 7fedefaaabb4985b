#include "platform/Engine.h"

int main(int argc, char** argv) {
    Engine engine;
    for (int i = 0; i < 60; ++i) engine.Frame(1.0f / 60);
    return 0;
}
