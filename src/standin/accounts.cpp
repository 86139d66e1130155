/*
 * Keeps the accounts in a map by id and writes them all to one JSON file. The constructor loads
 * that file once, and later changes reach it only through Save. Create counts its ids up from
 * 1000, and Insert takes only those below.
 */
#include "standin/accounts.h"

#include <algorithm>
#include <stdexcept>

#include "platform/files.h"
#include "standin/secrets.h"

namespace korvel::standin {
namespace {

constexpr int kWelcomeCoins = 2000;
constexpr int kWelcomeTickets = 3;
// A wrong password is tried against each, while every table waits.
constexpr std::size_t kMostPasswords = 5;

struct AccountFile {
    // Stored, so that a deleted account's id is never given out again.
    PlayerId nextId = 0;
    std::map<PlayerId, Account> accounts;
    KORVEL_FIELDS(nextId, accounts)
};

// As the client's bar counts it, from zero in each level.
int XpToLeave(int level) {
    // Level 200 takes 50 * 200 = 10000 XP and level 201 takes 500 * 201 - 89550 = 10950.
    return level <= 200 ? 50 * level : 500 * level - 89550;
}

}  // namespace

// One gain can cross several levels. From level 1 with 0 XP, 160 pays 50 for level 1 and 100 for
// level 2, leaving 10 at level 3.
void Account::AddXp(int amount) {
    xp += amount;
    while (xp >= XpToLeave(level)) xp -= XpToLeave(level++);
}

Accounts::Accounts(const std::string& folder, int passwordRounds)
    : _file(folder.empty() ? "" : platform::JoinPath(folder, "accounts.json")), _passwordRounds(passwordRounds) {
    if (_file.empty() || !platform::FileExists(_file)) return;
    auto stored = platform::TryFromJson<AccountFile>(platform::ReadFile(_file));
    // _nextId still holds 1000 here, so a stored counter below that counts as damage too.
    if (!stored || stored->nextId < _nextId) throw platform::FileError(_file + " is damaged");
    _nextId = stored->nextId;
    _accounts = std::move(stored->accounts);
}

Account& Accounts::Create() {
    const PlayerId id = _nextId++;
    return _accounts[id] = {
               .id = id, .name = "Player " + std::to_string(id), .coin = kWelcomeCoins, .ticket = kWelcomeTickets};
}

Account& Accounts::Insert(Account account) {
    // Ids from 1000 are refused even when free, as Create would later reach them.
    if (account.id >= kFirstAccountId || _accounts.contains(account.id)) {
        throw std::invalid_argument("account id " + std::to_string(account.id) + " is not free");
    }
    const PlayerId id = account.id;
    return _accounts[id] = std::move(account);
}

Account* Accounts::Find(PlayerId id) {
    const auto found = _accounts.find(id);
    return found == _accounts.end() ? nullptr : &found->second;
}

std::vector<Account*> Accounts::All() {
    std::vector<Account*> all;
    for (auto& [id, account] : _accounts) all.push_back(&account);
    return all;
}

void Accounts::Remove(PlayerId id) {
    // Pointers to this account end here; an unknown id changes nothing.
    _accounts.erase(id);
}

std::string Accounts::IssuePassword(Account& account) const {
    std::string password = RandomSecret();
    auto& hashes = account.passwordHashes;
    hashes.insert(hashes.begin(), HashPassword(password, _passwordRounds));
    // The newest hash went in front, so a sixth password drops the oldest. Saving is left to the
    // caller.
    if (hashes.size() > kMostPasswords) hashes.pop_back();
    return password;
}

bool Accounts::CheckPassword(const Account& account, std::string_view password) {
    return std::ranges::any_of(account.passwordHashes, [&](const auto& hash) { return MatchesHash(password, hash); });
}

void Accounts::Save() const {
    if (_file.empty()) return;
    platform::WriteFile(_file, platform::ToJson(AccountFile{_nextId, _accounts}), platform::FileAccess::OwnerOnly);
}

}  // namespace korvel::standin
