// The disk that fills during play.

#include "support/full_disk.h"

#include <gtest/gtest.h>

#include "core/localization/localize.h"
#include "engine/application.h"
#include "platform/files.h"
#include "platform/local_files.h"
#include "support/journeys.h"

namespace korvel {
namespace {

// Settings that the disk could not take are gone at the next start, so the player hears of it, in the words of the
// first screen, and once in the run rather than at every save that follows; a picture that the cache could not keep
// costs nothing, and is not told.
TEST(FullDisk, WhatThePlayerWouldMissIsToldOnceInTheRun) {
    Game game;
    SignUpAsRegular(game);
    game.ExpectError("preferences.json");
    const auto says = [&] {
        return game.ShowsText(GetLocalizedString("toast_storage_full_string_value", LocalizeTableName::toast_message));
    };
    const std::string large(1000, 'x');
    const FullDisk full;

    EXPECT_THROW(platform::WriteFile(platform::JoinPath(game.DataFolder(), "img_cache/picture.png"), large,
                                     platform::LocalFile::Picture),
                 platform::NoRoom);
    game.RunFor(1s);
    EXPECT_FALSE(says());

    Prefs().SetString("probe", large);
    Prefs().Save();
    game.RunUntil(says, 2s);
    game.WaitUntilGone("toast");
    Prefs().SetString("probe", large + "y");
    Prefs().Save();
    game.RunFor(1s);
    EXPECT_FALSE(says());
}

}  // namespace
}  // namespace korvel
