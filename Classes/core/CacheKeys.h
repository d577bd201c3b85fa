// The keys of LocalVaribles. Those of each gun are in actors/Weapons.h, the tasks' in tasks/.
#pragma once

namespace CacheKey {

// How many purchase dialogs are open. Play resumes only when there is none.
inline constexpr char kOpenDialogs[] = "now_show_dialog_num";
// True when the next GameScene is a level, false when it is the shop, whatever the key suggests.
inline constexpr char kNextIsLevel[] = "is_enter_shop_scene_cache_tag";
// A pop-up of the level is open, so coming back to the app opens no pause panel.
inline constexpr char kPopWindowShown[] = "is_show_pop_window";

}  // namespace CacheKey
