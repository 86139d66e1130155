/*
 * Tests what the game keeps on disk: plain files, preferences, credentials, the device's id and
 * the lock on the data folder. Each test works in a temporary folder of its own and brings about
 * the failure it needs, such as a full disk, a damaged file or something in the way. The rules
 * that recur are that a failed write leaves the old file, that a damaged one is moved to a name
 * ending in .damaged, and that an object opened anew finds what the last one left. The keychain
 * tests add a fake whose answers can be refused or held back.
 */
#include <QFileInfo>
#include <QTemporaryDir>
#include <chrono>
#include <csignal>
#include <filesystem>

#include <gmock/gmock.h>
#include <sys/resource.h>

#include "platform/files.h"
#include "platform/folder_lock.h"
#include "platform/local_files.h"
#include "platform/log.h"
#include "platform/services.h"
#include "support/fake_services.h"
#include "support/full_disk.h"

namespace korvel::platform {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class Storage : public testing::Test {
protected:
    std::string Path(std::string_view name) const { return JoinPath(_folder.path().toStdString(), name); }

    // Looks at the right to read, for the group and for others.
    static bool IsOwnerOnly(const std::string& path) {
        return !(QFileInfo(path.c_str()).permissions() & (QFile::ReadGroup | QFile::ReadOther));
    }

private:
    QTemporaryDir _folder;
};

TEST_F(Storage, WritesListsAndRemovesFiles) {
    // The length is given because the text holds a zero byte, at which a plain literal would end.
    const std::string bytes("a\0\r\n\xFF", 5);
    WriteFile(Path("پوشه/b"), bytes);
    WriteFile(Path("پوشه/a"), "");
    WriteFile(Path("پوشه/below/c"), "c");
    EXPECT_EQ(ReadFile(Path("پوشه/b")), bytes);
    EXPECT_EQ(FileSize(Path("پوشه/a")), 0);
    // The names come sorted, and the file in the folder below is not among them.
    EXPECT_THAT(ListFiles(Path("پوشه")), ElementsAre("a", "b"));

    RemoveFolder(Path("پوشه"));
    // Removing a missing file is no error, and a missing folder lists as empty, but reading a
    // missing file throws.
    EXPECT_NO_THROW(RemoveFile(Path("پوشه/a")));
    EXPECT_THROW(ReadFile(Path("پوشه/b")), FileError);
    EXPECT_THAT(ListFiles(Path("پوشه")), IsEmpty());
    for (const char* name : {"", "..", "../a", "/a"}) EXPECT_FALSE(IsPlainFileName(name)) << name;
}

TEST_F(Storage, AWriteThatFailsMidwayLeavesTheOldFileWhole) {
    WriteFile(Path("profile"), "old");
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Lowers only the soft limit to 100 bytes; the hard one stays as it was, so the usual value
    // can be set again.
    const rlimit nearlyFull{100, usual.rlim_max};
    // Going past the limit raises SIGXFSZ, which by default ends the process; ignored, it lets the
    // write fail with an error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &nearlyFull);
    EXPECT_THROW(WriteFile(Path("profile"), std::string(1000, 'x')), FileError);
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_EQ(ReadFile(Path("profile")), "old");
    // Nothing else may lie in the folder, so no half-written file stays behind.
    EXPECT_THAT(ListFiles(Path("")), ElementsAre("profile"));
}

// Want of room is told apart from the other failures, and told on to the game for each write of a file that the
// player would miss, whatever its writer makes of the failure; a cache's, or a folder in the way, is not.
TEST_F(Storage, AWriteWithoutRoomIsToldOnlyOfWhatThePlayerWouldMiss) {
    int heard = 0;
    const NoRoomWatch watch([&] { ++heard; });
    const std::string large(1000, 'x');
    {
        const FullDisk full;
        // Both writes throw NoRoom, but neither is told on: a picture is a cache, and the other
        // names no kind of file.
        EXPECT_THROW(WriteFile(Path("picture"), large, LocalFile::Picture), NoRoom);
        EXPECT_THROW(WriteFile(Path("plain"), large), NoRoom);
        EXPECT_EQ(heard, 0);
        EXPECT_THROW(WriteFile(Path("purchases"), large, LocalFile::StorePurchases), NoRoom);
        EXPECT_EQ(heard, 1);
        // A failed save is logged and not thrown, so the log is silenced here.
        Log::SetSink([](Log::Level, std::string_view) {});
        {
            Preferences preferences(Path("preferences.json"));
            preferences.SetString("name", large);
            preferences.Save();
            EXPECT_EQ(heard, 2);
        }  // and it tries once more as it ends
        // The attempt at the end of the scope comes from the destructor, so the count rises to 3
        // without another call to Save.
        Log::SetSink({});
        EXPECT_EQ(heard, 3);
    }
    CreateFolder(Path("in the way"));
    try {
        WriteFile(Path("in the way"), "x", LocalFile::Credentials);
        ADD_FAILURE() << "a folder took the place of a file";
    } catch (const NoRoom&) {
        ADD_FAILURE() << "a folder in the way was taken for a full disk";
    } catch (const FileError&) {
    }
    // Still 3: a failure for another reason than room is not told on.
    EXPECT_EQ(heard, 3);
}

TEST_F(Storage, PreferencesKeepValuesAndTypesWithoutAnExplicitSave) {
    {
        Preferences preferences(Path("p"));
        preferences.SetInt("zero", 0);
        preferences.SetFloat("whole", 2);
        preferences.SetFloat("volume", 0.1F);
        preferences.SetString("نام", "a\"\nب");
        preferences.SetInt("gone", 1);
    }
    // This object lives for one statement, and its destructor saves the change.
    Preferences(Path("p")).DeleteKey("gone");

    const Preferences preferences(Path("p"));
    // A stored 0 is a value, so the fallback of 9 is not used.
    EXPECT_EQ(preferences.GetInt("zero", 9), 0);
    EXPECT_EQ(preferences.GetFloat("whole"), 2);
    // Types do not mix: a float of 2 is not an int, even though its value is whole, so the
    // fallback comes back.
    EXPECT_EQ(preferences.GetInt("whole", 9), 9);
    EXPECT_EQ(preferences.GetFloat("volume"), 0.1F);
    EXPECT_EQ(preferences.GetString("نام"), "a\"\nب");
    EXPECT_FALSE(preferences.HasKey("gone"));

    Preferences(Path("p")).DeleteAll();
    EXPECT_FALSE(Preferences(Path("p")).HasKey("zero"));
}

TEST_F(Storage, DamagedPreferencesAreSetAside) {
    // Cut short, valid JSON but no object, and empty. The later rounds also replace the .damaged
    // file of the round before.
    for (const char* damaged : {R"({"id": 1)", "[1]", ""}) {
        WriteFile(Path("p"), damaged);
        Preferences(Path("p")).SetInt("id", 2);
        EXPECT_EQ(ReadFile(Path("p.damaged")), damaged);
        EXPECT_EQ(Preferences(Path("p")).GetInt("id"), 2);
    }
}

// A file that was damaged into a large one is read no further than its cap, and set aside as any damaged one.
TEST_F(Storage, AStateFilePastItsCapIsSetAsideUnread) {
    // Valid JSON ten bytes over the cap, so nothing but its size can be the ground for refusing
    // it.
    const auto largerThan = [](LocalFile kind) { return R"({"id": ")" + std::string(CapOf(kind), 'x') + R"("})"; };
    WriteFile(Path("exactly"), std::string(CapOf(LocalFile::DeviceId), 'x'));
    // The cap itself is still allowed; one byte more is too many.
    EXPECT_EQ(ReadFile(Path("exactly"), LocalFile::DeviceId).size(), CapOf(LocalFile::DeviceId));
    WriteFile(Path("exactly"), std::string(CapOf(LocalFile::DeviceId) + 1, 'x'));
    EXPECT_THROW(ReadFile(Path("exactly"), LocalFile::DeviceId), FileTooLarge);

    WriteFile(Path("p"), largerThan(LocalFile::Preferences));
    EXPECT_FALSE(Preferences(Path("p")).HasKey("id"));
    // The whole file is moved aside, not just the part up to the cap.
    EXPECT_EQ(FileSize(Path("p.damaged")), largerThan(LocalFile::Preferences).size());

    const Device device{.id = "d", .dataFolder = Path("")};
    WriteFile(Path("credentials.json"), largerThan(LocalFile::Credentials));
    EXPECT_EQ(DesktopCredentials(device, nullptr)->Read("id"), "");
    EXPECT_EQ(FileSize(Path("credentials.json.damaged")), largerThan(LocalFile::Credentials).size());
}

// An id of another form would be refused by the server, or, grown large, fill the memory and every login.
TEST_F(Storage, ADeviceIdOfAnotherFormIsSetAsideAndMadeAgain) {
    const std::string made = DesktopDevice(Path("made")).id;
    ASSERT_THAT(made, testing::MatchesRegex("[0-9a-f]{32}"));
    const std::string kept = "0123456789abcdef0123456789ABCDEF";
    // Capital letters and a line end are accepted, and the id is returned without the line end.
    WriteFile(Path("kept/device-id"), kept + "\n");
    EXPECT_EQ(DesktopDevice(Path("kept")).id, kept);

    // A good id followed by 2 MiB of zero bytes, nothing, plain words, and 32 characters of which
    // the last is no hex digit. The first shows that a good beginning is not enough.
    const std::string damages[] = {made + std::string(2 << 20, '\0'), "", "not an id", made.substr(1) + "-"};
    for (const std::string& damage : damages) {
        SCOPED_TRACE(damage.size());
        RemoveFolder(Path("device"));
        WriteFile(Path("device/device-id"), damage);
        const std::string id = DesktopDevice(Path("device")).id;
        EXPECT_THAT(id, testing::MatchesRegex("[0-9a-f]{32}"));
        // The new id must also be on disk, or the next start would make yet another.
        EXPECT_EQ(ReadFile(Path("device/device-id")), id);
        EXPECT_EQ(ReadFile(Path("device/device-id.damaged")), damage);
    }
    // Even a folder where the file should be is moved aside, and the start goes on.
    RemoveFolder(Path("device"));
    CreateFolder(Path("device/device-id"));
    EXPECT_THAT(DesktopDevice(Path("device")).id, testing::MatchesRegex("[0-9a-f]{32}"));
    EXPECT_TRUE(FolderExists(Path("device/device-id.damaged")));
}

TEST_F(Storage, AFailedSaveOfPreferencesIsTriedAgainAfterAChange) {
    int errors = 0;
    // Adds 1 for a message at the level of an error and 0 for any other.
    Log::SetSink([&](Log::Level level, std::string_view) { errors += level == Log::Level::Error; });
    // A plain file stands where the folder is needed, so nothing can be written below it.
    WriteFile(Path("folder"), "in the way");
    Preferences preferences(Path("folder/p"));
    preferences.SetInt("id", 1);
    // After the first failure nothing has changed, so the other 24 calls neither try nor log.
    for (int second = 0; second < 25; ++second) preferences.Save();
    EXPECT_EQ(errors, 1);

    RemoveFile(Path("folder"));
    preferences.Save();
    // With the way clear again, Save still does nothing, because only a change makes it try anew.
    EXPECT_FALSE(FileExists(Path("folder/p")));
    preferences.SetInt("id", 2);
    preferences.Save();
    Log::SetSink({});
    EXPECT_EQ(Preferences(Path("folder/p")).GetInt("id"), 2);
    EXPECT_EQ(errors, 1);
}

TEST_F(Storage, AFolderIsLockedForOneProcessAndMustBeWritable) {
    {
        // Nothing makes the folder beforehand, so the lock has to.
        const FolderLock lock(Path("data"));
        // The lock holds even against the process that has it, which lets one process test it.
        EXPECT_THAT([&] { FolderLock again(Path("data")); },
                    testing::ThrowsMessage<FolderInUse>(HasSubstr("already running with the data folder")));
    }
    EXPECT_NO_THROW(FolderLock(Path("data")));
    // A run that died before writing its process into the lock file left it empty.
    for (const char* left : {"", "\n"}) {
        WriteFile(Path("data/korvel.lock"), left);
        // Dated a minute back, so the file counts as left behind and not as just made.
        std::filesystem::last_write_time(Path("data/korvel.lock"),
                                         std::filesystem::file_time_type::clock::now() - std::chrono::minutes(1));
        EXPECT_NO_THROW(FolderLock(Path("data"))) << "left: \"" << left << "\"";
    }
    WriteFile(Path("file"), "");
    // A plain file stands above the folder, so it cannot be made; that is a FileError with the
    // path in it and not a folder in use.
    EXPECT_THAT([&] { FolderLock below(Path("file/data")); },
                testing::ThrowsMessage<FileError>(HasSubstr("file/data cannot be written")));
}

TEST_F(Storage, EachDataFolderIsADeviceOfItsOwn) {
    const Services first = DesktopServices(Path("a"));
    first.credentials->Write("password", "secret");
    first.analytics->SendResource({ResourceFlow::Sink, "coin", 50, "purchase", "two\nlines"});

    // Another spelling of the same folder, opened while the first services still live: it must
    // give the same device and secrets.
    const Services again = DesktopServices(Path("a/../a"));
    const Services other = DesktopServices(Path("b"));
    EXPECT_EQ(again.device.id, first.device.id);
    EXPECT_NE(other.device.id, first.device.id);
    EXPECT_EQ(again.credentials->Read("password"), "secret");
    EXPECT_EQ(other.credentials->Read("password"), "");
    EXPECT_TRUE(IsOwnerOnly(Path("a/credentials.json")));
    // The log has one line for each record with tabs between the fields, so a line break inside a
    // field becomes a space.
    EXPECT_THAT(ReadFile(Path("a/analytics.log")), HasSubstr("\tresource\tsink\tcoin\t50\tpurchase\ttwo lines\n"));
}

class KeychainStorage : public Storage, public FakeCalls {
protected:
    // Each call stands for a new start of the game: the entries of the fake keychain and the file
    // on disk carry over, while the credentials object is new.
    std::unique_ptr<Credentials> Open() {
        return DesktopCredentials({.id = "device", .dataFolder = Path("")}, std::make_unique<FakeKeychain>(*this));
    }

    std::map<std::string, std::string> entries;
    bool locked = false;  // then reads are answered by Advance, as writes always are
    bool refuses = false;

private:
    struct FakeKeychain : Keychain {
        explicit FakeKeychain(KeychainStorage& test) : test(test) {}

        Pending Read(const std::string& key, std::function<void(std::optional<std::string>)> done) override {
            // The secret is copied when it is asked for, so an answer held back brings the value
            // of that time. A key that is not in the map throws, so asking for an entry that was
            // never stored fails the test.
            const auto answer = [done, secret = test.entries.at(key)] { done(secret); };
            return test.locked ? test.After(0, answer) : AnswerSoon(answer);
        }
        Pending Write(const std::string& key, const std::string& secret, std::function<void(bool)> done) override {
            // The entry changes at once, but the caller learns of it only through Advance. Whether
            // it was taken is also settled now, so setting refuses later does not alter the
            // answer.
            if (!test.refuses) test.entries[key] = secret;
            return test.After(0, [done, taken = !test.refuses] { done(taken); });
        }
        void Delete(const std::string& key) override { test.entries.erase(key); }

        KeychainStorage& test;
    };
};

TEST_F(KeychainStorage, ASecretLeavesTheFileOnlyOnceTheKeychainHasIt) {
    refuses = true;
    auto credentials = Open();
    credentials->Write("password", "secret");
    // Delivers the refusal; the secret then has only the file to live in.
    Advance(0);

    refuses = false;
    credentials = Open();
    // Read before the keychain has answered, so the value still comes from the file.
    EXPECT_EQ(credentials->Read("password"), "secret");
    Advance(0);
    EXPECT_EQ(entries["device/password"], "secret");
    // With the secret in the keychain, the file may no longer hold it.
    EXPECT_THAT(ReadFile(Path("credentials.json")), Not(HasSubstr("secret")));
    EXPECT_EQ(Open()->Read("password"), "secret");

    credentials->Delete("password");
    // Deleting reaches the keychain as well, or the next start would find the secret again.
    EXPECT_THAT(entries, IsEmpty());
    EXPECT_EQ(Open()->Read("password"), "");
}

TEST_F(KeychainStorage, ALockedKeychainDoesNotStopTheStartAndItsLateAnswerUndoesNothing) {
    auto credentials = Open();
    credentials->Write("kept", "old");
    credentials->Write("changed", "old");
    Advance(0);

    locked = true;
    credentials = Open();
    // Written while the reads of the old values are still waiting, so their answers come after
    // this change.
    credentials->Write("changed", "new");
    Advance(0);
    // The late answer fills in what was not touched, but must not put the old value over the new
    // one.
    EXPECT_EQ(credentials->Read("kept"), "old");
    EXPECT_EQ(credentials->Read("changed"), "new");
}

}  // namespace
}  // namespace korvel::platform
