// The activity as a real Java class, called through JNI.
#pragma once

#include <jni.h>

#include <string>

#include "engine/java/Activity.h"

namespace engine {

class JavaActivity final : public Activity {
public:
    // `env` belongs to the engine's thread, where this object lives and ends.
    JavaActivity(JNIEnv& env, jclass activityClass);
    ~JavaActivity() override;
    JavaActivity(const JavaActivity&) = delete;
    JavaActivity& operator=(const JavaActivity&) = delete;

    // What the method throws is logged and goes no further.
    void call(const std::string& method, const std::vector<Argument>& arguments = {}) override;

private:
    JNIEnv& env_;
    jclass class_;  // a global reference
};

// As UTF-8; empty for null.
std::string fromJava(JNIEnv& env, jstring text);

}  // namespace engine
