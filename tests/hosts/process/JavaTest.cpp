/*
 * Checks the Java side of the game in two child processes. One is a Java program that plays the
 * rehearsed way through a purchase, and the other is a fork of this test that creates a virtual
 * machine and calls an awkward activity through JavaActivity. Both run with -Xcheck:jni, so misuse
 * of JNI shows up as warnings in the output, which the tests then search.
 */
#include <gtest/gtest.h>

#include "core/StoredKeys.h"
#include "engine/java/JavaActivity.h"
#include "engine/render/View.h"
#include "hosts/process/Process.h"
#include "hosts/process/Rehearsal.h"

namespace {

const std::string kClassPath =
    "-Djava.class.path=" FANGTRAIL_PRODUCTS "/fangtrail.jar:" FANGTRAIL_JAVA_TESTS;

TEST(Java, AnAppLoadsTheLibraryIsAskedToPayAndItsAnswerIsGranted) {
    const Rehearsal rehearsal(engine::View::kDefaultWindowSize);
    Words command{FANGTRAIL_JAVA,
                  "-Xcheck:jni",
                  "-Dfangtrail.verbose=true",
                  kClassPath,
                  "-Djava.library.path=" FANGTRAIL_PRODUCTS,
                  "FirstPurchase",
                  FANGTRAIL_ASSETS,
                  rehearsal.saves.path()};
    // Appends six numbers, the x and y of each tap, in the order in which the program has to make
    // them.
    for (const Words& point : {rehearsal.claim, rehearsal.buy, rehearsal.start}) {
        command.insert(command.end(), point.begin(), point.end());
    }
    Process app(command, kBlindDisplay);
    EXPECT_EQ(app.finish(), 0);

    for (const char* line : {"debug: main: ", "app: exit?", "app: openBuyDlg []", "app: pay 108",
                             "app: startGameLevelRecord [1]"}) {
        EXPECT_GE(app.said(line), 1) << line;
    }
    for (const char* complaint : {"WARNING", "Warning", "error: "}) {
        EXPECT_EQ(app.said(complaint), 0) << complaint;
    }
    EXPECT_EQ(rehearsal.stored(StoredKey::kSdkPlatform), 3);
    EXPECT_EQ(rehearsal.stored(StoredKey::kGold), rehearsal.gold);
}

// Exits with 0 if the text that was passed to Java could be collected afterwards.
[[noreturn]] void callAnOddActivity() {
    // The options take a pointer to mutable characters, so the texts are held in strings that
    // outlive the call.
    std::string check = "-Xcheck:jni", classPath = kClassPath;
    JavaVMOption options[] = {{check.data(), nullptr}, {classPath.data(), nullptr}};
    JavaVMInitArgs arguments{JNI_VERSION_1_8, std::size(options), options, JNI_FALSE};
    JavaVM* machine = nullptr;
    JNIEnv* env = nullptr;
    if (JNI_CreateJavaVM(&machine, reinterpret_cast<void**>(&env), &arguments) != JNI_OK) _exit(2);

    const jclass odd = env->FindClass("OddActivity");
    engine::JavaActivity activity(*env, odd);
    activity.call("take", {-7, "猎龙"});
    activity.call("missing");
    activity.call("take", {"the wrong parameters"});
    activity.call("fail");
    activity.call("collect");
    // Inverted, because success is exit code 0: a true field gives 0 and a false one 1. A machine
    // that could not be created gives 2.
    _exit(!env->GetStaticBooleanField(odd, env->GetStaticFieldID(odd, "textWasFreed", "Z")));
}

// The calls include a missing method, wrong parameters and a method that throws, yet the whole run
// may log one error. A JNI call made while an exception is pending would draw a warning.
TEST(Java, ACallLeavesNoExceptionPendingAndNoReferenceBehind) {
    Process machine(callAnOddActivity);
    EXPECT_EQ(machine.finish(), 0);
    EXPECT_EQ(machine.said("WARNING"), 0);
    EXPECT_EQ(machine.said("error: "), 1);
    EXPECT_EQ(machine.said("fail threw an exception"), 1);
}

}  // namespace
