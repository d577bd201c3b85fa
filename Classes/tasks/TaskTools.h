// The task store: the table `taskinfo` in the writable directory. Every operation opens its own
// connection, and logs what fails.
#pragma once

#include "core/Singleton.h"
#include "engine/storage/Database.h"
#include "tasks/TaskRow.h"

class TaskTools : public Singleton<TaskTools> {
public:
    // The key of LocalVaribles that holds the rows as they were read, in table order.
    static constexpr char kRowsKey[] = "task_sqltag";

    static void deleteTaksToolsInstance() { destroyInstance(); }

    engine::Database getGameDB() const;

    // Fills the table from the shipped rows if it is missing or empty, or if the database is
    // damaged and had to be set aside; what the damaged one still gives of the rows' progress is
    // carried over. True when the tasks start anew: just filled, with nothing carried over.
    bool initTaksInfo() const;
    // A table that cannot be read gives no rows.
    void loadTaskSQLData() const;
    // Stores the row's progress and state. Only a row that has changed waits for the disk.
    bool saveToSql(const TaskRow& row) const;
};
