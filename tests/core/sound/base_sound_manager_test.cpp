/*
 * Drives the sound manager through its static calls and reads back what reaches a recording
 * output. The fixture gives that output a map of voices by channel, Wake puts a manager on a kept
 * node, and Levels turns the gains still in the map into decibels. Fades and track changes are
 * judged at chosen moments, since the tests decide how long the engine runs between calls.
 */
#include "core/sound/base_sound_manager.h"

#include <cmath>

#include <gmock/gmock.h>

#include "support/bare_engine.h"
#include "support/heard_output.h"

namespace korvel {
namespace {

using testing::ElementsAre;
using testing::Key;
using testing::StartsWith;
using testing::UnorderedElementsAre;
using Sounds = BaseSoundManager;

class SoundManager : public testing::Test {
protected:
    SoundManager() { Audio().SetOutput(std::make_unique<HeardOutput>(voices)); }

    void Wake() { Scenes().SpawnKept()->Attach<Sounds>(); }

    // The decibels of each clip on the output.
    std::map<std::string, float> Levels() const {
        // Keyed by clip name, so two voices of one clip share an entry. A gain of 1 gives 0 dB,
        // 0.5 about -6, and 0 gives minus infinity.
        std::map<std::string, float> levels;
        for (const auto& [channel, voice] : voices) levels[voice.clip->name] = 20 * std::log10(voice.gain);
        return levels;
    }

    // Declared before game, so it is destroyed after it.
    std::map<int, Voice> voices;
    BareEngine game;
};

TEST_F(SoundManager, AFirstStartSwitchesEverythingOnAndTakesCallsBeforeItsFirstFrame) {
    // No manager is awake yet, so this must do no harm; the list at the end has no clip from it.
    Sounds::PlayLoseSound();
    Wake();
    const auto first = Sounds::Instance();
    Sounds::PlayFindMatchMusic();
    Sounds::PlayStartCorvaneMusicSound();
    Wake();
    game.RunFor(4s);
    Sounds::PlaySimpleClickSound();

    EXPECT_EQ(Sounds::Instance(), first);
    for (const auto* key : {"music_Toggle", "sfx_Toggle", "local_Notif_Toggle"}) EXPECT_EQ(Prefs().GetInt(key), 1);
    // The map is sorted by name, which lets ElementsAre fix the order. The click was played
    // without a frame after it and is already at full gain.
    EXPECT_THAT(Levels(),
                ElementsAre(testing::Pair("click", 0), testing::Pair("music/search", testing::FloatNear(-2, 0.1f)),
                            testing::Pair("music/table", testing::FloatNear(-3, 0.01f))));
}

TEST_F(SoundManager, MusicThatIsSwitchedOffIsNeverHeardAtTheStart) {
    Prefs().SetInt(Sounds::kMusicToggle, 0);
    Wake();
    Sounds::PlayRandomBGMusic();
    // The gain is read before each step, so the very first moment counts too. The track does get a
    // voice, but a silent one.
    for (int frame = 0; frame < 50; ++frame, game.Step()) ASSERT_EQ(voices.begin()->second.gain, 0);
}

TEST_F(SoundManager, MutingTurnsAFadeInRoundWhereItIs) {
    Wake();
    Sounds::PlayStartCorvaneMusicSound();
    game.RunFor(0.5s);
    const float level = Levels().at("music/table");
    Sounds::MuteMusic();
    game.RunFor(0.1s);
    // A tenth of a second takes off between 5 and 8 dB, counted from the level the fade-in had
    // reached; a fade-out that began at full volume would miss this range.
    EXPECT_NEAR(Levels().at("music/table"), level - 6.5f, 1.5f);
    game.RunFor(5s);
    EXPECT_EQ(voices.begin()->second.gain, 0);
}

TEST_F(SoundManager, TheFourthTableSoundCutsTheFirst) {
    Wake();
    for (const auto play : {Sounds::PlayHitSound, Sounds::PlayTurnSound, Sounds::PlayRoundWinSound,
                            Sounds::PlayTickSound, Sounds::PlayTrumpIceSound, Sounds::PlayGetCoinSound}) {
        play();
    }
    // Six calls leave five clips: only the first call's sound is gone, and the others play on
    // together.
    EXPECT_THAT(Levels(),
                UnorderedElementsAre(Key("turn"), Key("round_win"), Key("tick"), Key("trump_ice"), Key("prize")));
}

TEST_F(SoundManager, MenuTracksTakeTurnsShortlyBeforeTheirEnds) {
    Wake();
    std::vector<std::string> played;
    Audio().Played.Add(*game.Root(), [&](const std::string& clip) { played.push_back(clip); });
    Sounds::PlayRandomBGMusic();
    game.RunFor(voices.begin()->second.clip->Length() - 3.1s);
    // With 3.1 seconds left a repeated request changes nothing; the next track starts within the
    // following second, so before the last 2.1.
    Sounds::PlayRandomBGMusic();
    EXPECT_EQ(played.size(), 1);
    game.RunFor(1s);
    EXPECT_EQ(played.size(), 2);
    game.RunUntil([&] { return played.size() == 3; });
    EXPECT_NE(played[1], played[0]);
    EXPECT_EQ(played[2], played[0]);
}

TEST_F(SoundManager, TheLatestWishForTheMenuMusicHolds) {
    Wake();
    for (const auto wish : {Sounds::PlayRandomBGMusic, Sounds::ChangeBGMusic, Sounds::StopBGMusic}) {
        game.RunFor(0.2s);
        wish();
    }
    game.RunFor(2s);
    EXPECT_THAT(Levels(), testing::IsEmpty());

    // Same spacing with the wishes turned round: the stop in the middle must not silence the play
    // that follows it.
    for (const auto wish : {Sounds::PlayRandomBGMusic, Sounds::StopBGMusic, Sounds::PlayRandomBGMusic}) {
        game.RunFor(0.2s);
        wish();
    }
    game.RunFor(2s);
    EXPECT_THAT(Levels(), ElementsAre(testing::Pair(StartsWith("music/menu"), testing::Gt(-3))));
}

}  // namespace
}  // namespace korvel
