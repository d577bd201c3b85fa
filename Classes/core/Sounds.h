// Every sound file of the game.
#pragma once

// Names the sound files by path, so that callers and the preload list share one spelling. The
// constants are inline, so every source file that includes them refers to the same array. An
// effect is decoded ahead of a level only if it also stands in kLevelEffects, so a new fight sound
// has to be entered twice.
inline constexpr char menu_music[] = "sfx/music/menu_bg.mp3";
inline constexpr char game_music1[] = "sfx/music/game_bg1.mp3";
inline constexpr char game_music2[] = "sfx/music/game_bg2.mp3";

// The menus' click, and the one effect of this group that kLevelEffects leaves out.
inline constexpr char btn_click_effect[] = "sfx/effects/button_click.mp3";
inline constexpr char shouqiang_effect[] = "sfx/effects/shouqiang.mp3";
inline constexpr char penzi_effect[] = "sfx/effects/penzi.mp3";
inline constexpr char chongfengqiang_effect[] = "sfx/effects/chongfengqiang.mp3";
inline constexpr char jiguanqiang_effect[] = "sfx/effects/jiguanqiang.mp3";
inline constexpr char rolehurt_effect[] = "sfx/effects/rolehurt.mp3";
inline constexpr char roledie_effect[] = "sfx/effects/roledie.mp3";
inline constexpr char dino_show_effect1[] = "sfx/effects/dino_show1.mp3";
inline constexpr char dino_show_effect2[] = "sfx/effects/dino_show2.mp3";
inline constexpr char dino_show_effect3[] = "sfx/effects/dino_show3.mp3";
inline constexpr char dino_hit_by_cold_steel_effect[] = "sfx/effects/dino_hit_by_cold_steel.mp3";
// Here the constant and its file are spelled differently, as with no_bullet_effect below; a search
// for one does not find the other.
inline constexpr char dino_dead_effect[] = "sfx/effects/dinodead.mp3";
inline constexpr char opendoor_effect[] = "sfx/effects/opendoor.mp3";
inline constexpr char closedoor_effect[] = "sfx/effects/closedoor.mp3";
inline constexpr char no_bullet_effect[] = "sfx/effects/nobullet.mp3";
inline constexpr char switchgun_effect[] = "sfx/effects/switchgun.mp3";
inline constexpr char coldsteel_swap_effect[] = "sfx/effects/coldsteel_swap.mp3";

// Shipped, but played by nothing.
inline constexpr char buy_effect[] = "sfx/effects/buy.mp3";
inline constexpr char jinzhanwuqi_effect[] = "sfx/effects/jinzhanwuqi.mp3";

// Decoded ahead of a level, so that no frame of a fight waits for one.
inline constexpr const char* kLevelEffects[] = {
    shouqiang_effect,      penzi_effect,
    chongfengqiang_effect, jiguanqiang_effect,
    rolehurt_effect,       roledie_effect,
    dino_show_effect1,     dino_show_effect2,
    dino_show_effect3,     dino_hit_by_cold_steel_effect,
    dino_dead_effect,      opendoor_effect,
    closedoor_effect,      no_bullet_effect,
    switchgun_effect,      coldsteel_swap_effect};
