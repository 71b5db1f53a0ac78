// The screens the demo can show, each built for the current mode, with the input it needs
// to show what matters (the pointer over a tool, a ticked box) already applied.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace screendemo {

struct Scene {
    // One frame's update of the screen (the stage's input is read by the screen itself).
    std::function<void()> Update;
    std::function<void()> Draw;       // scene pass
    std::function<void()> Overlay;    // post pass, before the pointer
    std::function<void()> Destroy;
    // Where the pointer stands for the screenshot; the scene's first frames get it.
    int MouseX = -1, MouseY = -1;
};

struct SceneMaker {
    const char* Name;
    Scene (*Make)(int w, int h);
};

const std::vector<SceneMaker>& Scenes();

} // namespace screendemo
