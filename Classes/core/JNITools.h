// The bridge to the app's Java activity, which owns payments, statistics and the exit dialog.
#pragma once

#include <string>

// The way out. Nothing comes back from a call, and a method that the activity lacks is skipped.
class JNITools {
public:
    void pay(const std::string& point);
    void openBuyDlg();
    void closeBuyDlg();
    void exitGameDialog();
    void showMoreGame();
    void feedBack();

    void buyOKRecord();
    void buyShopProductRecord(int recordId, int price);
    void startGameLevelRecord(int level);
    void endGameLevel(int level);
    void failGameLevelRecord(int level);
    void killDinoNumRecord();
    void getRewardFromDoorRecord(int kind, int amount);
};

// The way in: what the activity's two natives do. Any thread may call them.

// Stores the distribution platform's id; a text that is no number gives 0.
void SDKPlatform(const std::string& id);
// Answers the money payment in flight: 1 is success, anything else failure.
void payCallBack(int result);
