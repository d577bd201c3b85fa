// Looks at the calendar once per launch, and sets the stored flags by which the daily tasks, the
// daily reward and the small gift come round again.
#pragma once

#include "core/Singleton.h"

class TimerTools : public Singleton<TimerTools> {
public:
    static void deleteTimerInstance() { destroyInstance(); }

    // A new day brings new tasks and a new reward. The streak goes on only from yesterday.
    void getEveryDayCurrTime();
    // The small gift is offered again after seven days.
    void getSmallGiftCurrTime();

    // The days of a month in the year of the last launch; 0 for no month.
    int getDayNum(int month) const;
};
