// The game's one sound player. Its operations are static and do nothing while none lives, so callers need not ask.
#pragma once

#include <array>
#include <string_view>

#include "engine/audio.h"
#include "engine/component.h"
#include "engine/task.h"

namespace korvel {

// Holds two mixers, each with a group for effects and one for music, and the sources that play
// into them. Most effect calls just name a pool and a clip, while the menu's music runs as a
// single task that a new request replaces.
class BaseSoundManager : public Persistent<BaseSoundManager> {
public:
    // The player's switches in the preferences: 1 is on, 0 is off.
    static constexpr auto kMusicToggle = "music_Toggle";
    static constexpr auto kSfxToggle = "sfx_Toggle";
    static constexpr auto kLocalNotifToggle = "local_Notif_Toggle";

    // Attach it to a node that outlives the scenes.

    // For a source of the table's own, so that it obeys the effects switch. Null while no manager lives.
    static AudioGroup* TableSfxGroup();

    // These four only move the volumes and do not write the preferences. Start reads those once,
    // so whoever flips a switch must both store the new value and call the matching method.
    static void MuteSFX();
    static void UnMuteSFX();
    static void MuteMusic();
    static void UnMuteMusic();

    // The first four share the menu's source and replace each other's task. The spinner pair only
    // moves that source's volume, and the last pair has a source to itself.
    static void PlayRandomBGMusic();
    static void StopBGMusic();
    static void ChangeBGMusic();
    static void PlayFindMatchMusic();
    static void DecreaseBGVolumeForSpinner();
    static void IncreaseBGVolumeForSpinner();
    static void PlayStartCorvaneMusicSound();
    static void StopCorvaneMusicSound();

    static void PlaySimpleClickSound() { Play(Pool::Main, "click"); }
    static void PlaySimpleBackSound() { Play(Pool::Main, "back"); }
    static void PlayBuyCoinClickSound() { Play(Pool::Main, "buy_coins"); }
    static void PlayBuyThingsClickSound() { Play(Pool::Main, "buy"); }
    static void PlayVsSound() { Play(Pool::Main, "versus"); }
    static void PlayTickSound() { Play(Pool::Main, "tick"); }
    static void PlayFoundPlayerSound() { Play(Pool::Main, "found_player"); }
    static void PlayWhooshSound() { Play(Pool::Main, "whoosh"); }
    static void PlayHakemSound() { Play(Pool::Main, "hakem"); }
    static void PlayCoinLoseSound() { Play(Pool::Main, "coin_lose"); }
    static void PlayCoinLowSound() { Play(Pool::Main, "coin_low"); }
    static void PlayCoinMassSound() { Play(Pool::Main, "coin_mass"); }
    static void PlayCameraTakeSound() { Play(Pool::Main, "shutter"); }
    static void PlayJoinedPlayerSound() { Play(Pool::Main, "joined"); }
    static void PlayLoginSound() { Play(Pool::Main, "login"); }
    static void PlayBoomSound();

    static void PlayGetRoundSound() { Play(Pool::Table, "round_collect"); }
    static void PlayRoundSlideSound() { Play(Pool::Table, "round_slide"); }
    static void PlayRoundWinSound() { Play(Pool::Table, "round_win"); }
    static void PlayRoundLoseSound() { Play(Pool::Table, "round_lose"); }
    static void PlayGetCoinSound() { Play(Pool::Table, "prize"); }
    static void PlayCollectCardsSound() { Play(Pool::Table, "collect_cards"); }
    static void PlayWinResultSound() { Play(Pool::Table, "game_win"); }
    static void PlayMoneyBonusSound() { Play(Pool::Table, "prize"); }
    static void PlayTrumpDustSound() { Play(Pool::Table, "trump_dust"); }
    static void PlayTrumpIceSound() { Play(Pool::Table, "trump_ice"); }
    static void PlayTrumpFireSound() { Play(Pool::Table, "trump_fire"); }
    static void PlayHitSound() { Play(Pool::Table, "hit"); }
    static void PlayWinAudioCheerSound() { Play(Pool::Table, "cheer"); }
    static void PlayJokerSound();
    // -1 picks one of the first four clips.
    static void PlayCardSound(int index = -1);

    // These share one source apart from the table's three, so they take no turn in its rotation.
    static void PlayTarvoSound() { Play(Pool::Single, "tarvo"); }
    static void PlayTurnSound() { Play(Pool::Single, "turn"); }
    static void PlayLoseSound() { Play(Pool::Single, "game_lose"); }

    // Both act on the main source that is next in turn. Of the effects here only PlayBoomSound can
    // play looped, because the others clear the loop before they take a source.
    static void LoopIt();
    static void UnLoopIt();

private:
    enum class Pool { Main, Table, Single };

    // A volume that follows one of the player's switches, with its one fade.
    struct Fader {
        AudioGroup& group;
        TaskHandle fade{};
    };

    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;

    static void Play(Pool pool, std::string_view clip);
    AudioSource& TakeSource(Pool pool);
    void Fade(Fader& fader, float target, float speed, float margin);
    void RunMenuMusic(Task<> routine);

    Task<> PlayBgMusic();
    Task<> ChangeMusic();
    Task<> StopBgMusic();
    Task<> FadeInMenuMusic(std::string_view clip);
    Task<> FadeMenuMusic(float target, float speed, float margin);
    Task<> RestoreVolumeAfterSpinner();

    // Must stay above the faders and sources: members are built in the order of declaration, and
    // those below take references and pointers into the mixers.
    AudioMixer _mainMixer, _corvaneMixer;
    Fader _mainSfx{_mainMixer.Sfx}, _corvaneSfx{_corvaneMixer.Sfx};
    Fader _mainMusic{_mainMixer.BgMusic}, _corvaneMusic{_corvaneMixer.BgMusic};

    std::array<AudioSource, 2> SfxAudioSources{AudioSource(&_mainMixer.Sfx), AudioSource(&_mainMixer.Sfx)};
    std::array<AudioSource, 3> SfxAudioSourcesCorvane{AudioSource(&_corvaneMixer.Sfx), AudioSource(&_corvaneMixer.Sfx),
                                                      AudioSource(&_corvaneMixer.Sfx)};
    AudioSource SfxAudioSourceCorvaneSingle{&_corvaneMixer.Sfx};
    AudioSource BGMusicAudioSource{&_mainMixer.BgMusic}, BGMusicCorvaneAudioSource{&_corvaneMixer.BgMusic};
    // The first two name the source to be used next in their arrays, the last the menu track
    // chosen most recently.
    std::size_t sfxIndex = 0, sfxIndexCorvane = 0, bgMusicIndex = 0;

    // Two handles, so that a spinner's dip does not stop the task that waits for the end of the
    // track.
    TaskHandle _menuMusic, _spinnerFade;
    // True from the start of StopBgMusic until the next request for menu music. It tells a source
    // that is fading out from one that should go on.
    bool _isMenuMusicStopping = false;
};

}  // namespace korvel
