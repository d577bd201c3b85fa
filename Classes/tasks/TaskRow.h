// One row of the task table in memory: a map from column name to value.
#pragma once

#include <vector>

#include "engine/base/Value.h"
#include "tasks/TaskTypes.h"

using TaskRow = engine::ValueMap;
using TaskRows = std::vector<TaskRow>;

namespace TaskColumn {

inline constexpr char kId[] = "id";
inline constexpr char kIsDaily[] = "isevery";  // false for an achievement
inline constexpr char kType[] = "type";
inline constexpr char kSubKind[] = "additionaltype";
inline constexpr char kNow[] = "now";
inline constexpr char kTotal[] = "total";
inline constexpr char kRewardType[] = "rewardtype";
inline constexpr char kRewardAmount[] = "rewardnum";  // a text: "300", or "gold,bullets"
inline constexpr char kIsRewarded[] = "isget";
inline constexpr char kIsClaimable[] = "iscan";
inline constexpr char kName[] = "name";

}  // namespace TaskColumn

// In the order in which the task list shows them.
enum TaskRowState : int { ROW_CLAIMABLE, ROW_IN_PROGRESS, ROW_REWARDED };

inline int number_in(const TaskRow& row, const char* column) {
    return engine::member(row, column).asInt();
}

inline bool flag_in(const TaskRow& row, const char* column) {
    return engine::member(row, column).asBool();
}

inline TaskType type_of(const TaskRow& row) {
    return static_cast<TaskType>(number_in(row, TaskColumn::kType));
}

inline TaskRowState state_of(const TaskRow& row) {
    if (flag_in(row, TaskColumn::kIsRewarded)) return ROW_REWARDED;
    return flag_in(row, TaskColumn::kIsClaimable) ? ROW_CLAIMABLE : ROW_IN_PROGRESS;
}

inline void set_state(TaskRow& row, TaskRowState state) {
    row[TaskColumn::kIsClaimable] = state == ROW_CLAIMABLE;
    row[TaskColumn::kIsRewarded] = state == ROW_REWARDED;
}
