// The list of demo scenes, in the order the demo shoots them.
#include "tools/screendemo/scenes.h"

namespace screendemo {

std::vector<SceneMaker> PlayScenes();
std::vector<SceneMaker> MenuScenes();
std::vector<SceneMaker> OptionsScenes();
std::vector<SceneMaker> ScoreScenes();

const std::vector<SceneMaker>& Scenes()
{
    static const std::vector<SceneMaker> all = [] {
        std::vector<SceneMaker> v;
        for (const std::vector<SceneMaker>& part : {PlayScenes(), MenuScenes(), OptionsScenes(), ScoreScenes()}) v.insert(v.end(), part.begin(), part.end());
        return v;
    }();
    return all;
}

} // namespace screendemo
