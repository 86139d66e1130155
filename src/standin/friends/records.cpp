#include "standin/friends/records.h"

#include "standin/server.h"

namespace korvel::standin {

DataObject SeatRecordOf(const Server& server, const Account* account) {
    if (!account) return {{"i", 0}, {"n", ""}, {"l", 0}, {"a", 0}, {"v", false}};
    return {{"i", account->id},
            {"n", account->name},
            {"l", account->level},
            {"a", account->avatarCode},
            {"v", server.IsVip(*account)}};
}

// The device is left out: with the account's id it is enough to recover the account.
DataObject FoundPlayerOf(const Server& server, const Account& account) {
    return {{"id", account.id},       {"name", account.name},   {"avatarCode", account.avatarCode},
            {"level", account.level}, {"score", account.score}, {"isVip", server.IsVip(account) ? 1 : 0}};
}

}  // namespace korvel::standin
