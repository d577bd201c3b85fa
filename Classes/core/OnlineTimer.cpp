/*
 * Hands each tick to the task manager and ignores the elapsed seconds.
 */
#include "core/OnlineTimer.h"

#include "tasks/TaskManager.h"

void OnlineTimer::countDown(float) { TaskManager::getInstance()->startOnlineTime(); }
