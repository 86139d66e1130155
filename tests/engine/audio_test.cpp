/*
 * Plays clips through sources on a clock that the tests move by hand, and checks position, gain,
 * who keeps the samples, and decoding. A source works out its position from passing time whether
 * or not an output is set. Where a HeardOutput is set, it shows the sounding voices in a map by
 * channel, which the tests read and even clear.
 */
#include "engine/audio.h"

#include <cmath>

#include <gmock/gmock.h>

#include "engine/per_run.h"
#include "platform/assets.h"
#include "platform/log.h"
#include "support/heard_output.h"

namespace korvel {
namespace {

class AudioTest : public testing::Test {
protected:
    // The output and the clock are shared by the whole process, so they are reset before the next
    // test.
    ~AudioTest() override { ResetPerRunState(); }

    static void Pass(Seconds time) {
        // Frames of 10 ms, so 2 seconds is 200; rounding keeps a tiny float error from losing one.
        for (auto frames = std::lround(time / 10ms); frames > 0; --frames) Time::BeginFrame(10ms);
    }
};

TEST_F(AudioTest, ASourceKeepsTimeInSilence) {
    AudioSource source;
    source.Play("music/search", 1s);
    source.SetLoop(true);
    Pass(2s);
    source.SetPitch(2);
    Pass(source.Length());
    // Started at 1 second, 2 more passed. Then one clip length at double pitch goes round the loop
    // twice and lands on 3 again.
    EXPECT_NEAR(source.Position().count(), 3, 0.02);

    source.SetLoop(false);
    // The rest of the clip, less 0.1 seconds, at double pitch. The next 100 ms cover 0.2 and run
    // past the end.
    Pass((source.Length() - 3.1s) / 2);
    EXPECT_TRUE(source.IsPlaying());
    Pass(100ms);
    // Looping set after the end doesn't bring the source back.
    source.SetLoop(true);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, TheOutputFollowsVolumeGroupAndLifetime) {
    std::map<int, Voice> voices;
    Audio().SetOutput(std::make_unique<HeardOutput>(voices));
    AudioGroup group;
    {
        AudioSource source(&group);
        source.SetVolume(0.5f);
        source.Play("click");
        group.SetDecibels(-20);
        // Volume and group multiply: 0.5 times the 0.1 that -20 dB stands for.
        EXPECT_FLOAT_EQ(voices.at(0).gain, 0.05f);
        group.SetDecibels(AudioGroup::kSilence);
        EXPECT_EQ(voices.at(0).gain, 0);
    }
    // The source ended with the block above and took its voice with it.
    EXPECT_TRUE(voices.empty());
}

TEST_F(AudioTest, OnceTheOutputHasTheSamplesOnlyItKeepsThem) {
    std::map<int, Voice> voices;
    Audio().SetOutput(std::make_unique<HeardOutput>(voices));
    AudioSource source;
    source.SetLoop(true);
    source.Play("music/search");
    // A weak pointer, so that the test itself doesn't keep the clip alive.
    const std::weak_ptr<const AudioClip> decoded = voices.at(0).clip;
    const Seconds length = decoded.lock()->Length();
    voices.clear();  // as a device does once it has filled a buffer of its own

    EXPECT_TRUE(decoded.expired());
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_GT(length, 1s);
    EXPECT_EQ(source.Length(), length);
}

TEST_F(AudioTest, AMissingOrDamagedClipIsAnError) {
    int errors = 0;
    Log::SetSink([&](Log::Level, std::string_view) { ++errors; });
    AudioSource source;
    source.Play("click");
    // The failed start also ends the click, so nothing is left playing.
    source.Play("no_such_sound");
    // The sink refers to a local variable and must be taken out before that goes.
    Log::SetSink({});
    EXPECT_EQ(errors, 1);
    EXPECT_FALSE(source.IsPlaying());

    const auto wav = platform::ReadAsset("assets/sounds/click.wav");
    for (const std::size_t length : {0, 11, 30, 44, 100}) {
        // A file cut short is refused, never decoded into a shorter clip.
        EXPECT_THROW(AudioClip::Decode("cut", wav.substr(0, length)), std::runtime_error) << length;
    }
}

TEST_F(AudioTest, EveryShippedSoundLeavesHeadroomAndJoinsWithoutAClick) {
    const auto paths = platform::ListAssets("assets/sounds");
    // An empty folder would let the loop below pass without checking anything.
    ASSERT_FALSE(paths.empty());
    for (const auto& path : paths) {
        const auto samples = AudioClip::Decode(path, platform::ReadAsset(path)).samples;
        const auto [lowest, highest] = std::ranges::minmax(samples);
        EXPECT_THAT(std::max<int>(-lowest, highest), testing::AllOf(testing::Gt(2'000), testing::Lt(16'000))) << path;
        // Effects must begin and end on the same value; music, which loops, may differ by up to
        // 200.
        EXPECT_NEAR(samples.front(), samples.back(), path.find("music") == std::string::npos ? 0 : 200) << path;
    }
}

}  // namespace
}  // namespace korvel
