#pragma once
// Loads scenes by name. A scene is built by the builder registered under its
// name. LoadScene replaces the active scene at the end of the frame;
// LoadSceneAsync does it a few frames later and reports progress meanwhile.
// The last load asked for wins: a background load overtaken by another load
// ends at once, done and marked abandoned, so that nobody waits on it.
// Objects marked with DontDestroyOnLoad live in a persistent scene that is
// never replaced.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Core/Event.h"
#include "engine/Scene/Scene.h"

namespace engine {

// The progress of a background load, shared with whoever asked for it.
struct SceneLoadOperation {
    std::string sceneName;
    float progress = 0.0f;  // 0 .. 1; 1 once the scene is active
    bool isDone = false;
    bool abandoned = false;  // another load was asked for first; this scene never opens
};

class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;

    SceneManager();
    ~SceneManager();
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    void Register(const std::string& name, Builder builder);
    bool IsRegistered(const std::string& name) const { return mBuilders.contains(name); }

    // Asks for the scene to replace the active one at the end of this frame.
    // Unknown names are reported and ignored (returns false).
    bool LoadScene(const std::string& name);
    std::shared_ptr<const SceneLoadOperation> LoadSceneAsync(const std::string& name);
    // Replaces the active scene right away; only outside a frame (at boot, in tests).
    bool LoadSceneNow(const std::string& name);

    Scene* active() const { return mActive.get(); }
    Scene& persistent() { return *mPersistent; }
    // The persistent scene first, then the active one.
    std::vector<Scene*> loaded() const;

    // Moves the object's root, with its subtree, into the persistent scene.
    void DontDestroyOnLoad(GameObject& object);

    template <typename T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> found;
        for (Scene* scene : loaded()) {
            for (T* item : scene->FindObjectsOfType<T>(includeInactive)) found.push_back(item);
        }
        return found;
    }

    // Engine side: advances background loads, then performs a pending load.
    void EndOfFrame();

    // Raised after a new scene has been built and made active.
    Event<Scene&> sceneLoaded;

    // Frames a background load takes before it activates its scene.
    static constexpr int kAsyncLoadFrames = 3;

private:
    void Replace(const std::string& name);
    void AbandonBackgroundLoad(const std::string& overtakenBy);

    std::map<std::string, Builder> mBuilders;
    std::unique_ptr<Scene> mPersistent;
    std::unique_ptr<Scene> mActive;
    std::string mPending;
    std::shared_ptr<SceneLoadOperation> mAsync;
    int mAsyncFramesLeft = 0;
};

}  // namespace engine
