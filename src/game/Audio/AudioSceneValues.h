#pragma once
// The sound values of the scenes, read once from assets/scenes/audio.json:
// the soundtrack and ambience event paths, the announcement paths and the
// soundtrack value each scene with a PlaySoundTrack sets when it starts. A
// missing or faulty file is reported and leaves the defaults below.

#include <map>
#include <string>
#include <vector>

namespace game {

struct AudioSceneValues {
    std::string soundtrack = "event:/Music/Soundtrack";
    std::string ambience = "event:/Ambiance/DayNight";
    std::string wolfAnnouncement = "event:/Monster/WolfAnnouncement";
    std::string chupacabraAnnouncement = "event:/Monster/ChupacabraAnnouncement";
    std::string spiderAnnouncement = "event:/Monster/SpiderAnnouncement";
    std::map<std::string, float> sceneValueForTransition;
    struct Emitter {
        std::string name, eventPath;
        float x = 0.0f, y = 0.0f;
    };
    std::map<std::string, std::vector<Emitter>> emitters;  // by scene name

    static const AudioSceneValues& Get();
    // The value a scene's PlaySoundTrack sets, or fallback when none is given.
    static float SceneValue(const std::string& sceneName, float fallback);
};

}  // namespace game
