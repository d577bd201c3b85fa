// The pictures that more than one screen of the front end shows.
#pragma once

inline constexpr char kMenuBackground[] = "img/entry/entry_bg.png";
inline constexpr char kGameHelpPage[] = "img/entry/help.png";
inline constexpr float kHelpPageScale = 0.85f;
// How far below its centre the help page's row of cards ends, in the page's own pixels.
inline constexpr float kHelpCardsBelowCentre = 94;

// The development scenes' stand-in for anything.
inline constexpr char kPlaceholder[] = "CloseNormal.png";
