/*
 * Keeps one active and one persistent scene, and swaps the active one for a scene built by name.
 * LoadScene and LoadSceneAsync only record what is wanted, in mPending or mAsync; EndOfFrame
 * counts the background load down, moves its name into mPending when due, and then calls Replace.
 * LoadSceneNow calls Replace directly.
 */
#include "engine/Scene/SceneManager.h"

#include "engine/Core/Log.h"
#include "engine/Core/Time.h"

namespace engine {

SceneManager::SceneManager() : mPersistent(std::make_unique<Scene>("DontDestroyOnLoad")) {}

SceneManager::~SceneManager() {
    mActive.reset();
    mPersistent.reset();
}

void SceneManager::Register(const std::string& name, Builder builder) { mBuilders[name] = std::move(builder); }

bool SceneManager::LoadScene(const std::string& name) {
    if (!IsRegistered(name)) {
        Log::Error("no scene named '", name, "'");
        return false;
    }
    // Reached only for a registered name, so an unknown one leaves a running background load
    // alone.
    AbandonBackgroundLoad(name);
    mPending = name;
    return true;
}

void SceneManager::AbandonBackgroundLoad(const std::string& overtakenBy) {
    if (!mAsync) return;
    Log::Info("the background load of '", mAsync->sceneName, "' is overtaken by a load of '", overtakenBy, "'");
    mAsync->abandoned = true;
    mAsync->isDone = true;
    mAsync.reset();
}

std::shared_ptr<const SceneLoadOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    auto operation = std::make_shared<SceneLoadOperation>();
    operation->sceneName = name;
    if (!IsRegistered(name)) {
        Log::Error("no scene named '", name, "'");
        operation->isDone = true;
        return operation;
    }
    AbandonBackgroundLoad(name);
    mPending.clear();  // asked for after this frame's load: it wins
    mAsync = operation;
    mAsyncFramesLeft = kAsyncLoadFrames;
    return operation;
}

bool SceneManager::LoadSceneNow(const std::string& name) {
    if (!IsRegistered(name)) {
        Log::Error("no scene named '", name, "'");
        return false;
    }
    Replace(name);
    return true;
}

std::vector<Scene*> SceneManager::loaded() const {
    std::vector<Scene*> scenes{mPersistent.get()};
    if (mActive) scenes.push_back(mActive.get());
    return scenes;
}

void SceneManager::DontDestroyOnLoad(GameObject& object) {
    GameObject* root = &object;
    while (root->parent() != nullptr) root = root->parent();
    if (&root->scene() == mPersistent.get()) return;
    root->scene().TransferRoot(*root, *mPersistent);
}

void SceneManager::EndOfFrame() {
    if (mAsync) {
        --mAsyncFramesLeft;
        // With kAsyncLoadFrames at 3, successive frames give 0.3, 0.6 and 0.9; the last step to 1
        // waits until the scene has been replaced.
        mAsync->progress = 0.9f * static_cast<float>(kAsyncLoadFrames - mAsyncFramesLeft) / kAsyncLoadFrames;
        if (mAsyncFramesLeft <= 0 && mPending.empty()) {
            mPending = mAsync->sceneName;
        }
    }
    if (mPending.empty()) return;
    // Emptied before Replace, so that a load asked for by a builder or a sceneLoaded handler is
    // kept for the next EndOfFrame.
    const std::string name = std::exchange(mPending, {});
    Replace(name);
    // Replace runs callbacks that may have started another background load. One of the same name
    // still has 3 frames left, which tells it from the one just finished.
    if (mAsync && mAsync->sceneName == name && mAsyncFramesLeft <= 0) {
        mAsync->progress = 1.0f;
        mAsync->isDone = true;
        mAsync.reset();
    }
}

void SceneManager::Replace(const std::string& name) {
    // The old scene goes first, so that its managers have cleared their
    // single-instance accessors before the new scene's managers register.
    mActive.reset();
    mActive = std::make_unique<Scene>(name);
    mActive->mLoadedOnFrame = Time::frameCount();
    Log::Debug("scene '", name, "' loaded");
    // The new scene is already active() while its builder runs. at() throws for an unregistered
    // name, so callers check first.
    mBuilders.at(name)(*mActive);
    sceneLoaded.Raise(*mActive);
    // What was destroyed while the scene was built (a second copy of a kept
    // object, say) goes now, at the end of this frame, before it ever runs.
    mPersistent->FlushDestroyed();
    mActive->FlushDestroyed();
}

}  // namespace engine
