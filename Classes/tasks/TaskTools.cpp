#include "tasks/TaskTools.h"

#include <map>

#include "core/LocalVaribles.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"

using namespace engine;
using namespace TaskColumn;

namespace {

constexpr char kDatabaseFile[] = "gamedb.db3";
constexpr char kShippedRows[] = "data/taskinfo.plist";
constexpr char kCreateTable[] =
    "CREATE TABLE taskinfo (id integer,isevery integer,type integer,additionaltype integer,"
    "now integer,total integer,rewardtype integer, rewardnum text, isget integer, iscan integer ,"
    "name text)";
constexpr char kSelectAll[] = "select * from taskinfo";
constexpr char kCannotOpen[] = "打开数据库失败,请查看原因";

// A row's progress and state, as the write-back stores them.
struct Progress {
    int now;
    bool isClaimable, isRewarded;
};
using ProgressById = std::map<int, Progress>;

// A scan stops at the first page that it cannot read, so a damaged table is read from both ends.
ProgressById salvage(Database& damaged) {
    DamagedDatabase readable(damaged);
    ProgressById found;
    for (const char* query :
         {"select id, now, iscan, isget from taskinfo not indexed",
          "select id, now, iscan, isget from taskinfo not indexed order by rowid desc"}) {
        const DamagedDatabase::Rows rows = readable.read(query);
        for (const Row& row : rows.rows) {
            found.try_emplace(row.intAt(0),
                              Progress{row.intAt(1), row.intAt(2) > 0, row.intAt(3) > 0});
        }
        if (rows.isWhole) break;
    }
    return found;
}

// Names the rows whose progress was lost with the damaged file.
bool carry_over(Database& database, const ProgressById& carried) {
    Statement update = database.prepare("update taskinfo set iscan=?1,isget=?2,now=?3 where id=?4");
    for (const auto& [id, progress] : carried) {
        update.bind(1, progress.isClaimable);
        update.bind(2, progress.isRewarded);
        update.bind(3, progress.now);
        update.bind(4, id);
        if (!update.run()) return false;
    }
    std::string lost;
    Statement ids = database.prepare("select id from taskinfo");
    while (ids.nextRow()) {
        if (!carried.contains(ids.intAt(0))) lost += " " + std::to_string(ids.intAt(0));
    }
    if (!lost.empty()) {
        logError("cannot read the progress of these tasks of the damaged %s; they start anew:%s",
                 kDatabaseFile, lost.c_str());
    }
    logInfo("the progress of %zu tasks was carried over into the new %s", carried.size(),
            kDatabaseFile);
    return true;
}

bool has_table(Database& database) { return static_cast<bool>(database.prepare(kSelectAll)); }

bool has_rows(Database& database) { return database.prepare(kSelectAll).nextRow(); }

// An assertion whose line also names the file and the cause, such as a full disk.
bool write(Database& database, const std::string& sql, const char* complaint,
           std::source_location where = std::source_location::current()) {
    if (database.execute(sql)) return true;
    const std::string message =
        format("%s (%s: %s)", complaint, kDatabaseFile, database.errorMessage().c_str());
    return verify(false, message.c_str(), where);
}

// A transaction that is left open is undone when the connection closes. What was carried over
// from a damaged file goes in with the rows, so that a kill cannot leave them without it.
bool fill(Database& database, const ProgressById& carried) {
    if (!write(database, "BEGIN IMMEDIATE", kCannotOpen)) return false;
    // Asked under the lock: a table that was merely busy has looked empty until now.
    if (has_rows(database)) return false;
    if (!has_table(database) && !write(database, kCreateTable, "创建用户表失败,请查看原因")) {
        return false;
    }

    const Value statements = files().readPropertyList(kShippedRows).value_or(Value());
    for (const Value& statement : statements.asVector()) {
        if (database.execute(statement.asString())) {
            logDebug("插入任务信息成功");
            continue;
        }
        logError("插入任务信息失败");
        // A bad statement costs only its row; a failing disk has undone the rows before it too.
        if (!database.isInTransaction()) return false;
    }
    if (!carried.empty() && !carry_over(database, carried)) return false;
    return has_rows(database) && write(database, "COMMIT", "插入任务信息失败");
}

TaskRow read_row(const Statement& query) {
    return {{kId, query.intAt(0)},
            {kIsDaily, query.intAt(1) > 0},
            {kType, query.intAt(2)},
            {kSubKind, query.intAt(3)},
            {kNow, query.intAt(4)},
            {kTotal, query.intAt(5)},
            {kRewardType, query.intAt(6)},
            {kRewardAmount, query.textAt(7)},
            {kIsRewarded, query.intAt(8) > 0},
            {kIsClaimable, query.intAt(9) > 0},
            {kName, query.textAt(10)}};
}

}  // namespace

Database TaskTools::getGameDB() const {
    Database database(files().writablePath(kDatabaseFile));
    if (database) {
        logDebug("数据库打开成功");
    } else {
        logError("数据库打开失败,  number%d", database.errorCode());
    }
    verify(static_cast<bool>(database), kCannotOpen);
    return database;
}

bool TaskTools::initTaksInfo() const {
    const std::filesystem::path file = files().writablePath(kDatabaseFile);
    if (std::error_code missing; file_size(file, missing) == 0) {
        logInfo("%s is empty; the tasks start anew", file.c_str());
    }
    ProgressById carried;
    bool isDamaged = false;
    {
        Database old = getGameDB();
        isDamaged = old.isDamaged();
        if (isDamaged) carried = salvage(old);
    }
    if (isDamaged && carried.empty())
        logInfo("no task of the damaged %s can be read", kDatabaseFile);
    if (isDamaged && !Database::setAside(file)) return false;
    Database database = getGameDB();
    return database && !has_rows(database) && fill(database, carried) && carried.empty();
}

void TaskTools::loadTaskSQLData() const {
    Database database = getGameDB();
    Statement query = database.prepare(kSelectAll);
    ValueVector rows;
    while (query.nextRow()) rows.emplace_back(read_row(query));
    LocalVaribles::getInstance()->setValueVector(kRowsKey, std::move(rows));
    if (verify(static_cast<bool>(query), kCannotOpen)) logDebug("任务信息读取完成,并存入到缓存中");
}

bool TaskTools::saveToSql(const TaskRow& row) const {
    const std::string update = format("update taskinfo set iscan=%i,isget=%i,now=%i where id=%i",
                                      flag_in(row, kIsClaimable), flag_in(row, kIsRewarded),
                                      number_in(row, kNow), number_in(row, kId));
    Database database = getGameDB();
    if (!write(database, update, "更新小关信息失败,请查看原因")) return false;
    logDebug("更新小关信息成功,请查看原因");
    return true;
}
