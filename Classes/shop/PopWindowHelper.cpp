/*
 * Bundles the owner's callbacks, creates the dialog that fits and lets show() connect the two and
 * add the dialog to the running scene. The offer after a death is a chain of pack, warning and
 * second pack, linked by lambdas that carry the callbacks along, so the helper keeps no state for
 * it. The flags per gun are stored apart from all this and are not consulted when a dialog opens.
 */
#include "shop/PopWindowHelper.h"

#include "engine/scene/Director.h"
#include "shop/AllSmallGiftDialog.h"
#include "shop/BulletGiftDialog.h"
#include "shop/BuyBulletDialog.h"
#include "shop/BuyGoldDialog.h"
#include "shop/LifeTitleDialog.h"
#include "shop/ResurrectionGiftDialog.h"

using namespace engine;

namespace {
// Whatever is not a gun shares the flag of WEAPON_JIGUANQIANG, which keeps the index inside
// m_canShowOffer.
WEAPON_TYPE flag_of(WEAPON_TYPE gun) { return is_gun(gun) ? gun : WEAPON_JIGUANQIANG; }
}  // namespace

void PopWindowHelper::show_pop_window_4_current_weapon_has_no_bullet(
    PaySuccessCallback pay, DialogCallback close, const std::vector<WEAPON_TYPE>& guns, int index) {
    // The index is used unchecked, so it must lie within guns.
    const WEAPON_TYPE gun = guns[index];
    // The gun is captured by value, since the list may be gone when the player answers. The helper
    // itself is captured by pointer and must outlive the dialog. By then the delegate must be set,
    // and `close` must not be empty, as it is called without a test.
    const auto refuse = [this, close, gun] {
        close();
        m_pGameDeleagate->game_buy_bullet_dlg_user_denied(gun);
    };
    popShowBuySingleBulletsDlg({pay, refuse}, gun);
}

void PopWindowHelper::show_pop_window_4_single_bullet(PaySuccessCallback pay, DialogCallback close,
                                                      const WEAPON_TYPE& gun) {
    popShowBuySingleBulletsDlg({pay, close}, gun);
}

void PopWindowHelper::show_pop_window_4_add_btn(PaySuccessCallback pay, DialogCallback close,
                                                const std::vector<WEAPON_TYPE>& guns) {
    popShowAllCurrentBulletsDlg({pay, close}, guns);
}

void PopWindowHelper::show_pop_window_4_dead(PaySuccessCallback pay, DialogCallback close) {
    popShowBuyLifeDlgFirstTime({pay, close});
}

void PopWindowHelper::show_pop_window_4_buy_gold(PaySuccessCallback pay, DialogCallback close) {
    popShowBuyGoldDlg({pay, close});
}

void PopWindowHelper::show_pop_window_4_small_libao(PaySuccessCallback pay, DialogCallback close) {
    popShowBuySmalllibao({pay, close});
}

void PopWindowHelper::change_can_show_dlg_by_weapon_type(const WEAPON_TYPE& gun, bool canShow) {
    m_canShowOffer[flag_of(gun)] = canShow;
}

bool PopWindowHelper::getBulletDlgCanShowByWeaponType(const WEAPON_TYPE& gun) const {
    return m_canShowOffer[flag_of(gun)];
}

template <class Dialog>
void PopWindowHelper::show(const Handle<Dialog>& dialog, const Callbacks& callbacks) {
    // The kind is already open: the request is dropped, and neither callback runs for it.
    if (!dialog) return;
    dialog->setpaySuccessCallBack(callbacks.pay);
    dialog->setCloseCallBack(callbacks.close);
    director().runningScene()->add(dialog);
}

void PopWindowHelper::popShowBuySingleBulletsDlg(const Callbacks& callbacks, WEAPON_TYPE gun) {
    const auto dialog = BulletGiftDialog::create();
    // Tested here as well, because show() makes its own test only after the gun has been set.
    if (dialog) dialog->setWeaponType(gun);
    show(dialog, callbacks);
}

void PopWindowHelper::popShowAllCurrentBulletsDlg(const Callbacks& callbacks,
                                                  const std::vector<WEAPON_TYPE>& guns) {
    const auto dialog = BuyBulletDialog::create();
    if (dialog) dialog->setWeaponTypes(guns);
    show(dialog, callbacks);
}

void PopWindowHelper::popShowBuyLifeDlgFirstTime(const Callbacks& callbacks) {
    // Refusing the first pack leads to the warning instead of running the owner's close callback.
    // A purchase runs pay, and the chain ends there.
    show(ResurrectionGiftDialog::create(),
         {callbacks.pay, [callbacks] { popShowNotBuyBadDlg(callbacks); }});
}

void PopWindowHelper::popShowNotBuyBadDlg(const Callbacks& callbacks) {
    LifeTitleDialog* warning = director().runningScene()->add(LifeTitleDialog::create());
    // Copied into the lambda, because the reference is no longer good when the button is pressed.
    warning->setOkCallBack([callbacks] { popShowBuyLifeDlgSecondTime(callbacks); });
}

void PopWindowHelper::popShowBuyLifeDlgSecondTime(const Callbacks& callbacks) {
    // Can be created again because the first pack closed its checkout before running its close
    // callback; in the other order create() would give null and the chain would stop here. This
    // time the owner's own close callback is attached.
    show(ResurrectionGiftDialog::create(), callbacks);
}

void PopWindowHelper::popShowBuyGoldDlg(const Callbacks& callbacks) {
    show(BuyGoldDialog::create(), callbacks);
}

void PopWindowHelper::popShowBuySmalllibao(const Callbacks& callbacks) {
    show(AllSmallGiftDialog::create(), callbacks);
}
