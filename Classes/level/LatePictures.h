// The pictures, on no sheet, that first show in the middle of a level. The level holds them from
// its start, so that no frame of a fight waits for a file.
#pragma once

#include <array>

#include "tasks/TaskManager.h"

inline constexpr char kLevelCompletePicture[] = "img/game/level_complete.png";
inline constexpr char kGameOverPicture[] = "img/game/game_died.png";

inline constexpr std::array kLatePictures{kLevelCompletePicture, kGameOverPicture,
                                          TaskManager::kCompleteToast};
