// The built program itself, for what only a process shows: its signals, its lock and its first words.

#include <QProcess>
#include <csignal>
#include <set>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <linux/capability.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/files.h"
#include "support/temp_folder.h"

namespace korvel {
namespace {

using platform::FileExists;
using platform::JoinPath;
using testing::ElementsAre;

constexpr int kPatience = 30'000;  // ms

class Program : public testing::Test {
protected:
    Program() {
        // No server answers there, so the program talks to nobody, and waits on its loading screen.
        platform::WriteFile(Settings(), R"({"domainToCheckInternetConnection": "http://127.0.0.1:1/ping",
            "localServerResolvers": [{"type": "BuildTimeAddressProvider", "IP": "127.0.0.1", "Port": 1}]})");
    }

    std::string Folder(std::string_view name = "data") const { return JoinPath(_folder.Path(), name); }
    std::string Settings() const { return JoinPath(_folder.Path(), "settings.json"); }

    std::unique_ptr<QProcess> Start(const std::string& dataFolder) const {
        auto program = std::make_unique<QProcess>();
        auto environment = QProcessEnvironment::systemEnvironment();
        environment.insert("XDG_RUNTIME_DIR", QString::fromStdString(_folder.Path()));
        program->setProcessEnvironment(environment);
        program->setChildProcessModifier(childSetup);
        program->start(KORVEL_PROGRAM, {"--data-dir", QString::fromStdString(dataFolder), "--settings",
                                        QString::fromStdString(Settings())});
        EXPECT_TRUE(program->waitForStarted(kPatience));
        return program;
    }

    // It saves its preferences a second after the loading screen has counted the session.
    static void WaitUntilRunning(QProcess& program, const std::string& dataFolder) {
        for (int waited = 0; !FileExists(JoinPath(dataFolder, "preferences.json")); waited += 100) {
            ASSERT_LT(waited, kPatience) << "the program did not start";
            ASSERT_FALSE(program.waitForFinished(100)) << program.readAllStandardError().toStdString();
        }
    }

    static std::vector<std::string> ErrorLines(QProcess& program) {
        std::vector<std::string> lines;
        for (const QByteArray& line : program.readAllStandardError().split('\n')) {
            if (!line.isEmpty()) lines.push_back(line.toStdString());
        }
        return lines;
    }

    std::function<void()> childSetup;

private:
    TempFolder _folder;
};

TEST_F(Program, CtrlCAndTerminationSaveTheProfileAsAQuitDoes) {
    for (const int signal : {SIGINT, SIGTERM}) {
        SCOPED_TRACE(signal);
        const std::string folder = Folder(std::to_string(signal));
        const auto program = Start(folder);
        WaitUntilRunning(*program, folder);
        ASSERT_FALSE(FileExists(JoinPath(folder, "Data/Player/PlayerProfile.dat")));

        kill(static_cast<pid_t>(program->processId()), signal);
        ASSERT_TRUE(program->waitForFinished(kPatience));
        EXPECT_EQ(program->exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program->exitCode(), 0);
        EXPECT_TRUE(FileExists(JoinPath(folder, "Data/Player/PlayerProfile.dat")));
        EXPECT_FALSE(FileExists(JoinPath(folder, "korvel.lock")));
    }
}

TEST_F(Program, ASecondCopyOnTheSameFolderSaysSoInOneLineAndEnds) {
    const auto first = Start(Folder());
    WaitUntilRunning(*first, Folder());

    const auto second = Start(Folder());
    ASSERT_TRUE(second->waitForFinished(kPatience));
    EXPECT_EQ(second->exitCode(), 2);
    EXPECT_THAT(ErrorLines(*second),
                ElementsAre("korvel: the game is already running with the data folder " + Folder()));
    EXPECT_EQ(first->state(), QProcess::Running);

    first->terminate();
    ASSERT_TRUE(first->waitForFinished(kPatience));
    const auto third = Start(Folder());
    WaitUntilRunning(*third, Folder());
    third->terminate();
    EXPECT_TRUE(third->waitForFinished(kPatience));
}

// The web engine is a large part of the program's memory, and is needed only for the pages that a player may open.
TEST_F(Program, TheWebEngineIsNotLoadedBeforeAPageOpens) {
    const auto program = Start(Folder());
    WaitUntilRunning(*program, Folder());
    std::set<std::string> libraries;
    for (const QByteArray& line :
         QByteArray::fromStdString(platform::ReadFile(fmt::format("/proc/{}/maps", program->processId())))
             .split('\n')) {
        if (line.contains("/libQt6")) libraries.insert(line.mid(line.lastIndexOf('/') + 1).toStdString());
    }
    program->terminate();
    ASSERT_TRUE(program->waitForFinished(kPatience));
    EXPECT_THAT(libraries, testing::Contains(testing::StartsWith("libQt6Quick.so")));
    EXPECT_THAT(libraries, testing::Not(testing::Contains(testing::StartsWith("libQt6WebEngine"))));
    EXPECT_THAT(libraries, testing::Not(testing::Contains(testing::StartsWith("libQt6WebChannel"))));
}

// As a returning player's: the files are there, and every write fails, in the folder itself or in one inside it.
TEST_F(Program, AReadOnlyDataFolderIsRefusedInOneLine) {
    // Permissions bind even the administrator once it gives up the right to override them.
    childSetup = [] {
        if (geteuid() == 0 &&
            (prctl(PR_CAPBSET_DROP, CAP_DAC_OVERRIDE) != 0 || prctl(PR_CAPBSET_DROP, CAP_DAC_READ_SEARCH) != 0)) {
            _exit(99);
        }
    };
    for (const std::string_view readOnly : {"", "Data/Player"}) {
        SCOPED_TRACE(readOnly);
        const std::string folder = Folder(readOnly.empty() ? "top" : "inside");
        const auto first = Start(folder);
        WaitUntilRunning(*first, folder);
        first->terminate();
        ASSERT_TRUE(first->waitForFinished(kPatience));
        platform::WriteFile(JoinPath(folder, "korvel.lock"), "");  // as a process that was killed leaves it
        const std::string locked = readOnly.empty() ? folder : JoinPath(folder, readOnly);
        ASSERT_TRUE(platform::FolderExists(locked));
        chmod(locked.c_str(), 0555);

        const auto second = Start(folder);
        ASSERT_TRUE(second->waitForFinished(kPatience));
        chmod(locked.c_str(), 0755);
        EXPECT_EQ(second->exitCode(), 2);
        EXPECT_THAT(ErrorLines(*second), ElementsAre("korvel: the data folder " + folder + " cannot be written"));
    }
}

// A full disk takes an empty file, but not what the run would write; a limit on the size of a file stands for it.
TEST_F(Program, AFullDiskIsRefusedInOneLine) {
    const auto first = Start(Folder());
    WaitUntilRunning(*first, Folder());
    first->terminate();
    ASSERT_TRUE(first->waitForFinished(kPatience));

    childSetup = [] {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit full{64 << 10, 64 << 10};
        if (setrlimit(RLIMIT_FSIZE, &full) != 0) _exit(99);
    };
    const auto second = Start(Folder());
    ASSERT_TRUE(second->waitForFinished(kPatience));
    EXPECT_EQ(second->exitCode(), 2);
    EXPECT_THAT(ErrorLines(*second),
                ElementsAre("korvel: the data folder " + Folder() + " cannot be written: its disk is full"));
}

// Information goes to the log only with --verbose; a warning always does, to the data folder.
TEST_F(Program, AWarningInANormalRunLandsInTheLogFile) {
    const std::string damaged = JoinPath(Folder(), "preferences.json");
    platform::WriteFile(damaged, "junk");
    const auto program = Start(Folder());
    for (int waited = 0; !FileExists(damaged + ".damaged"); waited += 100) {
        ASSERT_LT(waited, kPatience) << "the damaged preferences were not set aside";
        ASSERT_FALSE(program->waitForFinished(100)) << program->readAllStandardError().toStdString();
    }
    WaitUntilRunning(*program, Folder());
    program->terminate();
    ASSERT_TRUE(program->waitForFinished(kPatience));
    const std::string log = platform::ReadFile(JoinPath(Folder(), "korvel.log"));
    EXPECT_THAT(log, testing::HasSubstr("warning: " + damaged + " is damaged"));
    EXPECT_THAT(log, testing::Not(testing::HasSubstr("info: ")));
}

}  // namespace
}  // namespace korvel
