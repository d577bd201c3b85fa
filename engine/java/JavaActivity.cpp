/*
 * Calls static void Java methods by name and reads Java strings back. A call opens a frame for
 * local references, looks the method up by a signature built from the arguments' kinds, converts
 * the arguments and invokes it, giving up at the first step that fails. The frame's destructor
 * cleans up on each way out.
 */
#include "engine/java/JavaActivity.h"

#include "engine/base/Log.h"

namespace engine {
namespace {

// Frees the local references made while it lives, and leaves no exception pending.
class CallFrame {
public:
    // A failed push leaves an exception to clear but no frame to pop, hence pushed_.
    CallFrame(JNIEnv& env, std::size_t references)
        : env_(env), pushed_(env.PushLocalFrame(static_cast<jint>(references)) == JNI_OK) {}
    CallFrame(const CallFrame&) = delete;
    ~CallFrame() {
        env_.ExceptionClear();
        if (pushed_) env_.PopLocalFrame(nullptr);
    }

    explicit operator bool() const { return pushed_; }

private:
    JNIEnv& env_;
    const bool pushed_;
};

std::string signatureOf(const std::vector<Activity::Argument>& arguments) {
    std::string signature = "(";
    for (const Activity::Argument& argument : arguments) {
        signature += std::holds_alternative<int>(argument) ? "I" : "Ljava/lang/String;";
    }
    // An int and a string give "(ILjava/lang/String;)V".
    return signature + ")V";
}

jvalue toJava(JNIEnv& env, const Activity::Argument& argument) {
    if (const int* number = std::get_if<int>(&argument)) return {.i = *number};
    return {.l = env.NewStringUTF(std::get<std::string>(argument).c_str())};
}

}  // namespace

JavaActivity::JavaActivity(JNIEnv& env, jclass activityClass)
    : env_(env), class_(static_cast<jclass>(env.NewGlobalRef(activityClass))) {}

JavaActivity::~JavaActivity() { env_.DeleteGlobalRef(class_); }

void JavaActivity::call(const std::string& method, const std::vector<Argument>& arguments) {
    const CallFrame frame(env_, arguments.size());
    if (!frame) return;
    const jmethodID id =
        env_.GetStaticMethodID(class_, method.c_str(), signatureOf(arguments).c_str());
    // The failed lookup has left an exception pending, which the frame clears unlogged.
    if (!id) return;

    std::vector<jvalue> values;
    for (const Argument& argument : arguments) {
        values.push_back(toJava(env_, argument));
        // NewStringUTF may have thrown, and Java must not be called with an exception pending.
        if (env_.ExceptionCheck()) return;
    }
    env_.CallStaticVoidMethodA(class_, id, values.data());
    if (!env_.ExceptionCheck()) return;
    logError("the activity's %s threw an exception", method.c_str());
    env_.ExceptionDescribe();
}

std::string fromJava(JNIEnv& env, jstring text) {
    if (!text) return {};
    std::string result(env.GetStringUTFLength(text), '\0');
    // The region is counted in UTF-16 units, the buffer in bytes of modified UTF-8: "é" is 1 unit
    // but 2 bytes.
    env.GetStringUTFRegion(text, 0, env.GetStringLength(text), result.data());
    return result;
}

}  // namespace engine
