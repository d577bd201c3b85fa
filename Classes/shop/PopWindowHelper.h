// Opens the right purchase dialog for each situation of play, on the running scene. It neither
// pauses nor grants: the scene does both. Every dialog carries its own copies of the callbacks, and
// one whose kind is already open is left out.
#pragma once

#include <array>
#include <vector>

#include "level/Delegates.h"
#include "shop/DialogParts.h"
#include "shop/PayPoints.h"

class PopWindowHelper {
public:
    GameDeleagate* getGameDeleagate() const { return m_pGameDeleagate; }
    void setGameDeleagate(GameDeleagate* delegate) { m_pGameDeleagate = delegate; }

    // The pack of the gun in hand, guns[index]. A refusal is reported to the delegate.
    void show_pop_window_4_current_weapon_has_no_bullet(PaySuccessCallback pay,
                                                        DialogCallback close,
                                                        const std::vector<WEAPON_TYPE>& guns,
                                                        int index);
    void show_pop_window_4_single_bullet(PaySuccessCallback pay, DialogCallback close,
                                         const WEAPON_TYPE& gun);
    void show_pop_window_4_add_btn(PaySuccessCallback pay, DialogCallback close,
                                   const std::vector<WEAPON_TYPE>& guns);
    // The resurrection pack, a warning, and the pack again; `close` runs on the second refusal.
    void show_pop_window_4_dead(PaySuccessCallback pay, DialogCallback close);
    void show_pop_window_4_buy_gold(PaySuccessCallback pay, DialogCallback close = {});
    void show_pop_window_4_small_libao(PaySuccessCallback pay, DialogCallback close = {});

    // Whether the player still welcomes a gun's pack. No offer is held back by it.
    void change_can_show_dlg_by_weapon_type(const WEAPON_TYPE& gun, bool canShow);
    bool getBulletDlgCanShowByWeaponType(const WEAPON_TYPE& gun) const;

private:
    struct Callbacks {
        PaySuccessCallback pay;
        DialogCallback close;
    };

    template <class Dialog>
    static void show(const engine::Handle<Dialog>& dialog, const Callbacks& callbacks);

    static void popShowBuySingleBulletsDlg(const Callbacks& callbacks, WEAPON_TYPE gun);
    static void popShowAllCurrentBulletsDlg(const Callbacks& callbacks,
                                            const std::vector<WEAPON_TYPE>& guns);
    static void popShowBuyLifeDlgFirstTime(const Callbacks& callbacks);
    static void popShowNotBuyBadDlg(const Callbacks& callbacks);
    static void popShowBuyLifeDlgSecondTime(const Callbacks& callbacks);
    static void popShowBuyGoldDlg(const Callbacks& callbacks);
    static void popShowBuySmalllibao(const Callbacks& callbacks);

    GameDeleagate* m_pGameDeleagate = nullptr;
    std::array<bool, kAllGuns.size()> m_canShowOffer{true, true, true, true};
};
