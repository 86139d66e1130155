/*
 * Checks what the log writes to its file, to the terminal and to its error count, and how it
 * rotates and escapes. The fixture gives each test a folder of its own, KeepFile points the log
 * there, and the test reads the file back. The log's state is shared by the whole process, so the
 * verbose setting and the file are put back afterwards.
 */
#include "platform/log.h"

#include <QTemporaryDir>

#include <gmock/gmock.h>

#include "platform/files.h"

namespace korvel::Log {
namespace {

using testing::HasSubstr;
using testing::Not;

class LogFile : public testing::Test {
protected:
    // Runs before the folder member is destroyed, so the log is turned away from the file before
    // the file is deleted.
    ~LogFile() override { KeepFile(""); }

    std::string Path(std::string_view name = "korvel.log") const {
        return platform::JoinPath(_folder.path().toStdString(), name);
    }

private:
    QTemporaryDir _folder;
};

TEST_F(LogFile, KeepsWarningsAndErrorsWhileTheLogIsOff) {
    KeepFile(Path());
    // The count may already hold errors from earlier tests, so only the difference is checked; the
    // warning adds nothing to it.
    const int errorsBefore = ErrorCount();
    Info("the table is laid");
    Warning("the preferences are late");
    Error("[Chat] socket refused");

    const std::string kept = platform::ReadFile(Path());
    EXPECT_THAT(kept, Not(HasSubstr("laid")));
    EXPECT_THAT(kept, HasSubstr(" warning: the preferences are late\n"));
    EXPECT_THAT(kept, HasSubstr(" error: [Chat] socket refused\n"));
    EXPECT_EQ(ErrorCount(), errorsBefore + 1);

    KeepFile(Path());
    Error("after a restart");
    EXPECT_THAT(platform::ReadFile(Path()), HasSubstr("socket refused")) << "a new run appends";
}

// A player's terminal shows what went wrong and nothing else; a developer asks for the rest.
TEST_F(LogFile, TheTerminalHearsInformationOnlyWhenAskedToBeVerbose) {
    testing::internal::CaptureStderr();
    Info("Social.localUser.state: 3");
    Warning("the preferences are late");
    Error("the table is gone");
    SetVerbose(true);
    Info("the table is laid");
    SetVerbose(false);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "warning: the preferences are late\nerror: the table is gone\ninfo: the table is laid\n");
}

TEST_F(LogFile, RotatesIntoOneOlderFileSoThatItStaysSmall) {
    constexpr std::uintmax_t kLimit = 2000;
    KeepFile(Path(), kLimit);
    // At 47 characters or more apiece these come to at least 23,500 bytes, enough to fill the
    // limit of 2000 many times over.
    for (int line = 0; line < 500; ++line) Warning("line {} {}", line, std::string(40, '.'));
    Warning("{}", std::string(100'000, 'x'));
    Warning("the last");

    EXPECT_LE(platform::FileSize(Path()), kLimit);
    EXPECT_LE(platform::FileSize(Path("korvel.log.1")), 4200u) << "a huge message is cut";
    EXPECT_THAT(platform::ReadFile(Path()), HasSubstr("the last"));
    EXPECT_THAT(platform::ListFiles(Path("")), testing::ElementsAre("korvel.log", "korvel.log.1"));
}

TEST_F(LogFile, WhatAMessageQuotesCannotForgeARecordNorSteerATerminal) {
    KeepFile(Path());
    Warning("Cannot open the link {}",
            "x\n2026-01-01T00:00:00.000Z error: forged\r\x1b[2J\xc2\x9b"
            "1m\x7f\tok");

    const std::string kept = platform::ReadFile(Path());
    // One newline comes from the quoted text, where four spaces then mark a continuation, and one
    // ends the record. The tab stays; the other control characters are spelled out.
    EXPECT_EQ(std::ranges::count(kept, '\n'), 2) << kept;
    EXPECT_THAT(kept, HasSubstr(" warning: Cannot open the link x\n    2026-01-01T00:00:00.000Z error: forged"
                                "\\x0d\\x1b[2J\\u009b1m\\x7f\tok\n"));
}

}  // namespace
}  // namespace korvel::Log
