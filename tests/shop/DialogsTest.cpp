/*
 * Opens the purchase dialogs and questions by touch, answers their payments, and checks what is
 * left: the gold, the bullets, the number of open dialogs and whether play goes on. Many cases
 * turn on a gift pack that opens together with its host, so one tap on a gold or bullet button
 * counts as two dialogs. A payment is answered in a separate step, which lets a test close or open
 * dialogs between the request and its answer.
 */
#include "actors/Role.h"
#include "shop/BulletAllInsufficientDialog.h"
#include "shop/BulletGiftDialog.h"
#include "shop/BuyGoldDialog.h"
#include "shop/OneWeaponBulletInsufficientDialog.h"
#include "shop/Shopping.h"

namespace {

using testing::ElementsAre;

TEST(Dialogs, TheJavaSideHearsOfEachOpeningAndOfEachCloseButton) {
    Game game{Save()};
    game.enterLevel();
    // Entering the level may have made calls of its own, and the list at the end is compared in
    // full.
    game.activity.calls.clear();
    game.tap(kGoldButton);
    EXPECT_EQ(openDialogs(), 2);
    game.tap(kCloseButton);
    game.tap("buy_gold_price_1.png");
    game.answerPayment(false);
    EXPECT_TRUE(game.shows("pay_faild.png"));
    game.tap("buy_gold_price_1.png");
    // The refused payment left the dialog open for a second try. This one closes it without a
    // closeBuyDlg(), so the only such call in the list comes from the pack's close button.
    game.answerPayment(true);
    EXPECT_TRUE(game.shows("pay_success.png"));
    EXPECT_THAT(game.activity.calls, ElementsAre("openBuyDlg()", "openBuyDlg()", "closeBuyDlg()",
                                                 "pay(101)", "pay(101)"));
}

// The pack's board is the narrower: the host's rows and close button must not show round it.
TEST(Dialogs, AHostsRowsComeUpOnlyOnceItsPackHasGone) {
    const struct {
        const char *button, *row;
        bool buysThePack;
    } cases[] = {{kGoldButton, "buy_gold_price_1.png", false},
                 {kBulletButton, "price_shouqiang.png", false},
                 {kBulletButton, "price_shouqiang.png", true}};
    for (const auto& host : cases) {
        SCOPED_TRACE(host.button);
        Game game{Save()};
        game.enterLevel();
        game.tap(host.button);
        EXPECT_FALSE(game.shows(host.row));
        // The single close button is the pack's; the host's must stay hidden until the pack has
        // gone.
        EXPECT_EQ(game.findAll(kCloseButton).size(), 1u);
        host.buysThePack ? payAndSucceed(game) : game.tap(kCloseButton);
        // The rows are not there at once when the pack goes, so they get time to come up.
        game.wait(0.8f);
        EXPECT_TRUE(game.shows(host.row));
        EXPECT_EQ(openDialogs(), 1);
    }
}

TEST(Dialogs, BulletRowsListTheCarriedGunsFirstAndDeliverPastTheCap) {
    // 998 is still low enough for one more purchase, which is delivered in full: 1148. At 1148 the
    // next tap is refused and costs nothing, so only 1000 of the 5000 gold is spent.
    Game game(Save().gold(5000).gun(WEAPON_JIGUANQIANG, 998));
    game.enterLevel();
    openRows(game, kBulletButton);
    game.tap("price_penzi.png");
    EXPECT_EQ(game.gold(), 5000) << "the shotgun is not carried";

    // Listed in the expected order from top to bottom, the two carried guns first. A greater y is
    // higher up.
    std::vector<float> heights;
    for (const std::string gun : {"shouqiang", "jiguanqiang", "penzi", "chongfengqiang"}) {
        heights.push_back(Game::centreOf(*game.find("price_" + gun + ".png")).y);
    }
    EXPECT_TRUE(std::ranges::is_sorted(heights, std::greater()));

    game.tap("price_jiguanqiang.png");
    EXPECT_EQ(game.bullets(WEAPON_JIGUANQIANG), 998 + 150);
    game.tap("price_jiguanqiang.png");
    EXPECT_EQ(game.bullets(WEAPON_JIGUANQIANG), 998 + 150);
    EXPECT_EQ(game.gold(), 4000);
    EXPECT_TRUE(game.shows("bullet_num_max.png"));
}

TEST(Dialogs, TooLittleGoldLeadsToTheGoldDialogAndBack) {
    Game game{Save()};
    game.enterLevel();
    openRows(game, kBulletButton);
    game.wait(1);
    // This finger goes down while the close button is still free and lifts after the gold dialog
    // has covered it. The three dialogs are then the bullet dialog, the gold dialog and its pack.
    Finger onClose(game, kCloseButton, 1);
    game.tap("price_shouqiang.png");
    onClose.lift();
    EXPECT_EQ(openDialogs(), 3) << "the covered close button must not act";

    game.tap(kCloseButton);
    game.tap("buy_gold_price_1.png");
    game.answerPayment(true);
    // The payment closed only the gold dialog, so the bullet dialog below still holds play up.
    EXPECT_FALSE(isPlaying(game));
    game.tap("price_shouqiang.png");
    // He began with none, bought 1000 and paid 700 for the bullets.
    EXPECT_EQ(game.gold(), 300);
    game.tap(kCloseButton);
    EXPECT_TRUE(isPlaying(game));
}

TEST(Dialogs, TheLastBulletOnAThreeHundredthPressOpensOnePackThatGrantsOnce) {
    for (const auto& [gun, bullets] :
         {std::pair{WEAPON_SHOUQIANG, 400}, {WEAPON_JIGUANQIANG, 200}}) {
        SCOPED_TRACE(gun);
        // One press makes 300 and spends the only bullet, so both conditions for the pack are met
        // by the same shot.
        Game game(Save().gun(gun, 1).set(keys_of(gun).presses, 299));
        game.enterLevel();
        game.hold(Game::Control::Gun);
        game.wait(1);
        // The pack is already open when the trigger is let go. The release must still count, or he
        // would go on shooting once play resumes.
        game.release(Game::Control::Gun);
        EXPECT_EQ(game.all<BulletGiftDialog>().size(), 1u);
        payAndSucceed(game);
        EXPECT_TRUE(isPlaying(game));
        EXPECT_EQ(game.bullets(gun), bullets);
        game.wait(1);
        EXPECT_FALSE(game.role()->getRoleIsShootGuns()) << "the trigger was let go meanwhile";
    }
}

TEST(Dialogs, TwoFingersInTheShopOpenOneGoldDialogAndPlayGoesOnAfterIt) {
    Game game{Save()};
    game.enterShop();
    // Both fingers are down before either lifts. He cannot pay for the product, so each lift on
    // its own would lead to the gold dialog.
    Finger onProduct(game, "shop_penzi.png", 1), onGold(game, kGoldButton, 2);
    onProduct.lift();
    onGold.lift();
    EXPECT_EQ(game.all<BuyGoldDialog>().size(), 1u);
    payAndSucceed(game);
    EXPECT_EQ(game.gold(), 11000);
    game.tap(kCloseButton);
    EXPECT_TRUE(isPlaying(game));
}

TEST(Dialogs, ALateAnswerGoesToTheNextDialogOfItsKindOrToNobody) {
    Game game{Save()};
    game.enterLevel();
    // Leaves a payment without an answer after its dialog has gone.
    const auto payAndClose = [&] {
        openRows(game, kGoldButton);
        game.tap("buy_gold_price_1.png");
        game.tap(kCloseButton);
    };
    payAndClose();
    game.answerPayment(true);
    // No dialog was open to take the answer, so it grants nothing and is not kept for the next
    // one.
    EXPECT_EQ(game.gold(), 0);

    payAndClose();
    game.tap(kGoldButton);
    game.answerPayment(true);  // closes the host from under its open pack
    EXPECT_EQ(game.gold(), 1000);
    EXPECT_EQ(openDialogs(), 0);
    EXPECT_TRUE(isPlaying(game));
}

TEST(Dialogs, APackThatGoesWithItsSceneIsForgotten) {
    Game game{Save()};
    game.tap(kPayButton);  // the daily reward, which the weekly pack follows
    ASSERT_EQ(openDialogs(), 1);
    // The new scene takes the old one away with its pack still open. The count must fall to 0 with
    // it, and the next pack must still open and pay out.
    game.enterLevel();
    EXPECT_EQ(openDialogs(), 0);
    game.tap(kBulletButton);
    payAndSucceed(game);
    EXPECT_EQ(game.bullets(WEAPON_PENZI), 200);
}

TEST(Dialogs, AQuestionAnswersOnlyThroughAButtonThatHasACallback) {
    Game game{Save()};
    game.enterShop();
    // These handles are used again after a question has left the stage, to ask whether it is still
    // on it.
    const engine::Handle<QuestionDialog> questions[] = {
        OneWeaponBulletInsufficientDialog::create(), engine::make<BulletAllInsufficientDialog>()};
    for (const auto& question : questions) {
        int answers = 0;
        // Only the yes button gets a callback. The tap on the no button must therefore leave the
        // question open, and the one on yes must answer once and close it.
        question->setOkCallBack([&] { ++answers; });
        engine::director().runningScene()->add(question);
        game.tap("no_text.png");
        EXPECT_TRUE(question->isOnStage());
        game.tap("yes_text.png");
        EXPECT_FALSE(question->isOnStage());
        EXPECT_EQ(answers, 1);
    }
}

}  // namespace
