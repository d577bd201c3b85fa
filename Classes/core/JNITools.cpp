/*
 * Carries calls between the game and its Java activity. Outgoing calls name the Java method in a
 * string and list its arguments, so names and argument order must agree with the Java side. Of the
 * incoming calls, one stores a setting and the other hands a payment's answer on.
 */
#include "core/JNITools.h"

#include "core/PayTools.h"
#include "core/StoredKeys.h"
#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/base/Value.h"
#include "engine/java/Activity.h"
#include "engine/storage/Settings.h"

using namespace engine;

void JNITools::pay(const std::string& point) { activity().call("pay", {point}); }
void JNITools::openBuyDlg() { activity().call("openBuyDlg"); }
void JNITools::closeBuyDlg() { activity().call("closeBuyDlg"); }
void JNITools::exitGameDialog() { activity().call("exitGameDialog"); }
void JNITools::showMoreGame() { activity().call("showMoreGame"); }
// The one call here whose Java method is named differently from its C++ method.
void JNITools::feedBack() { activity().call("sendFeedBackMail"); }

void JNITools::buyOKRecord() { activity().call("buyOKRecord"); }
void JNITools::buyShopProductRecord(int recordId, int price) {
    activity().call("buyShopProductRecord", {recordId, price});
}
void JNITools::startGameLevelRecord(int level) { activity().call("startGameLevelRecord", {level}); }
void JNITools::endGameLevel(int level) { activity().call("endGameLevel", {level}); }
void JNITools::failGameLevelRecord(int level) { activity().call("failGameLevelRecord", {level}); }
void JNITools::killDinoNumRecord() { activity().call("killDinoNumRecord"); }
void JNITools::getRewardFromDoorRecord(int kind, int amount) {
    activity().call("getRewardFromDoorRecord", {kind, amount});
}

void SDKPlatform(const std::string& id) {
    // The native entry point keeps an id that arrives before launch and passes it on here once the
    // engine exists.
    if (!verify(Engine::exists(), "the platform id came before the engine was started")) return;
    settings().setInt(StoredKey::kSdkPlatform, leadingInteger(id));
    settings().flush();
}

// The answer is only queued, so no listener runs inside this call, during which the native entry
// point holds its lock.
void payCallBack(int result) { PAY_TOOLS::payCompleteCallBack(result == 1); }
