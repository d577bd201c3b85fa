/*
 * Follows a purchase from the buyer's request to the event that answers it. A money payment goes
 * out as a call on the activity and comes back through payCallBack, possibly from another thread;
 * a gold payment is settled by comparing the stored gold with the price. Either way the answer
 * waits for a later step and reaches the buyer on the engine thread. The tests therefore send,
 * answer and step in a fixed order, then compare the collected results.
 */
#include <gmock/gmock.h>

#include <thread>

#include "core/JNITools.h"
#include "core/PayTools.h"
#include "core/StoredKeys.h"
#include "engine/base/Log.h"
#include "engine/input/EventDispatcher.h"
#include "engine/storage/Settings.h"
#include "shop/PayPoints.h"
#include "support/Game.h"

using namespace engine;
using namespace testing;

namespace {

// Two buyers listen under their own event names and write each answer down as, for example, "first
// 101 paid", so a result sent to the wrong buyer is visible.
class PaymentBridge : public Test {
protected:
    PaymentBridge() {
        for (const char* buyer : {"first", "second"}) {
            events().listen(buyer, [this, buyer](const Event& event) {
                EXPECT_EQ(std::this_thread::get_id(), engineThread);
                const auto* result = event.dataAs<PayResultInfo>();
                results.push_back(format("%s %d %s", buyer, result->pointId,
                                         result->isSuccess ? "paid" : "failed"));
            });
        }
    }
    // The last argument of sendPay chooses between money (false) and gold (true).
    static void payMoney(const char* buyer, POINTID point) {
        PAY_TOOLS::sendPay(buyer, point, false);
    }
    static void payGold(const char* buyer, POINTID point) {
        PAY_TOOLS::sendPay(buyer, point, true);
    }

    Game game{Save().gold(700)};
    const std::thread::id engineThread = std::this_thread::get_id();
    std::vector<std::string> results;
};

TEST_F(PaymentBridge, OnlyTheAnswerOneMeansPaid) {
    for (const int answer : {1, 0, 2, -1}) {
        payMoney("first", POINT_GOLD_1000);
        payCallBack(answer);
        game.step();
    }
    EXPECT_THAT(game.activity.calls, ElementsAre("pay(101)", "pay(101)", "pay(101)", "pay(101)"));
    EXPECT_THAT(results, ElementsAre("first 101 paid", "first 101 failed", "first 101 failed",
                                     "first 101 failed"));
}

TEST_F(PaymentBridge, GoldIsComparedWithThePriceAndAnsweredInTheNextStep) {
    payGold("first", POINT_BUY_SHOUQIANG_BULLET);
    EXPECT_THAT(results, IsEmpty());
    game.step();
    EXPECT_EQ(game.gold(), 700) << "the buyer takes the gold, not the bridge";

    // The price is 700, so this tests both sides of the limit: 700 is enough and 699 is not.
    settings().setInt(StoredKey::kGold, 699);
    payGold("first", POINT_BUY_SHOUQIANG_BULLET);
    game.step();
    EXPECT_THAT(results, ElementsAre("first 114 paid", "first 114 failed"));
    EXPECT_THAT(game.activity.calls, IsEmpty());
}

TEST_F(PaymentBridge, TheSameGoldCannotBeSpentTwiceInOneStep) {
    payGold("first", POINT_BUY_SHOUQIANG_BULLET);
    payGold("second", POINT_BUY_SHOUQIANG_BULLET);
    // The second step gives a late answer to the second buyer time to show up; there must be none.
    game.step(2);
    EXPECT_THAT(results, ElementsAre("first 114 paid"));
}

TEST_F(PaymentBridge, AnAnswerBelongsToThePaymentThatAsked) {
    payMoney("first", POINT_GOLD_1000);
    // Sent while the first money payment is still open, so it causes no pay call and gets no
    // answer. The gold payment after it is settled independently.
    payMoney("second", POINT_GOLD_GIFT);
    payGold("second", POINT_BUY_PENZI_BULLET);
    game.step();
    game.answerPayment(true);
    EXPECT_THAT(game.activity.calls, ElementsAre("pay(101)"));
    EXPECT_THAT(results, ElementsAre("second 115 failed", "first 101 paid"));
}

TEST_F(PaymentBridge, AnAnswerThatNobodyAskedForIsDroppedEvenIfAPaymentFollowsAtOnce) {
    // The answer comes before the request but in the same step, so it must not be matched with a
    // payment just because one is open when the step runs.
    payCallBack(1);
    payMoney("first", POINT_GOLD_GIFT);
    game.step();
    EXPECT_THAT(results, IsEmpty());

    payCallBack(0);
    // The payment was already closed by the 0, so this second answer changes nothing.
    game.answerPayment(true);
    EXPECT_THAT(results, ElementsAre("first 109 failed"));
}

TEST_F(PaymentBridge, TheJavaSideMayCallFromItsOwnThreadWhileTheGameRuns) {
    constexpr int kPayments = 20;
    for (int i = 0; i < kPayments; ++i) {
        payMoney("first", POINT_GOLD_1000);
        // Started after payMoney, so that a payment is open when the answer comes, however the
        // threads are scheduled.
        std::thread java([] {
            SDKPlatform("3");
            payCallBack(1);
        });
        payGold("second", POINT_BUY_SHOUQIANG_BULLET);
        game.step(3);
        java.join();
        // After the join the answer has certainly arrived, and this step delivers it if the
        // earlier ones ran too soon.
        game.step();
    }
    EXPECT_EQ(std::ranges::count(results, "first 101 paid"), kPayments);
    EXPECT_EQ(std::ranges::count(results, "second 114 paid"), kPayments);
    EXPECT_EQ(game.stored(StoredKey::kSdkPlatform), 3);
}

TEST(PaymentOnShutdown, AnAnswerThatHasArrivedIsGrantedThoughTheGameEndsBeforeItsNextStep) {
    Game game(Save().gold(700));
    game.enterLevel();
    game.tap("add_bullet.png");
    game.tap("dialog_reward_text.png");  // the weekly pack on top
    ASSERT_THAT(game.activity.calls, Contains("pay(108)"));
    // The join makes sure the answer is in before the shutdown, and no step is run in between that
    // could deliver it.
    std::thread(payCallBack, 1).join();
    game.shutDown();

    // Reads the file afresh, which shows that the pack was saved and not just granted in memory.
    const Settings saved(game.saves.path() / "settings.db3");
    EXPECT_EQ(saved.getInt(StoredKey::kGold), 700 + 1500);
    EXPECT_EQ(saved.getInt(keys_of(WEAPON_PENZI).bullets), 200);
}

}  // namespace
