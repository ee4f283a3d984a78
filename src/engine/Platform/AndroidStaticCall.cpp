/*
 * Looks up a Java class and static method by name through JNI and calls it with SDL's current
 * activity. The requested name is recorded before anything Android-specific happens, so
 * lastCalled() also reports attempts that failed.
 */
#include "engine/Platform/AndroidStaticCall.h"

#include <algorithm>

#include "engine/Core/Log.h"

#ifdef __ANDROID__
#include <SDL.h>
#include <SDL_system.h>
#include <jni.h>
#endif

namespace engine {

bool AndroidStaticCall::CallWithActivity(const std::string& className, const std::string& method) {
    if (className.empty() || method.empty()) {
        Log::Warning("no Android call is configured");
        return false;
    }
    sLastCalled = className + "." + method;
#ifdef __ANDROID__
    auto* env = static_cast<JNIEnv*>(SDL_AndroidGetJNIEnv());
    auto activity = static_cast<jobject>(SDL_AndroidGetActivity());
    if (env == nullptr || activity == nullptr) {
        Log::Warning("Android call ", sLastCalled, ": no activity");
        return false;
    }
    std::string path = className;
    // FindClass expects slashes: "com.example.Rate" becomes "com/example/Rate", and a name already
    // written with slashes passes unchanged.
    std::replace(path.begin(), path.end(), '.', '/');
    bool called = false;
    if (jclass type = env->FindClass(path.c_str()); type != nullptr) {
        if (jmethodID id = env->GetStaticMethodID(type, method.c_str(), "(Landroid/app/Activity;)V"); id != nullptr) {
            env->CallStaticVoidMethod(type, id, activity);
            called = !env->ExceptionCheck();
        }
        env->DeleteLocalRef(type);
    }
    // A failed lookup or a throwing method leaves a Java exception pending, which must be cleared
    // before further ordinary JNI calls.
    if (env->ExceptionCheck()) env->ExceptionClear();
    env->DeleteLocalRef(activity);
    if (!called) Log::Warning("Android call ", sLastCalled, " failed");
    return called;
#else
    Log::Info("Android call ", sLastCalled, " (not on Android: not made)");
    return false;
#endif
}

}  // namespace engine
