/*
 * Plays effects and music through two mixers and changes their loudness frame by frame in
 * coroutines. Volume has two separate layers: the player's switches fade the decibels of the mixer
 * groups, while track changes, stops and spinner dips move the volume of the menu's music source
 * between 0 and 1. A static call finds the living instance and hands it the work, and stored task
 * handles let a newer request stop an older fade. Awake silences the groups before Start fades in
 * what the preferences allow.
 */
#include "core/sound/base_sound_manager.h"

#include <algorithm>
#include <cmath>

#include "engine/application.h"
#include "engine/random.h"

namespace korvel {
namespace {

constexpr std::array MenuBGMusicAudioClips{"music/menu_shur", "music/menu_mahur"};
constexpr auto findMatchSound = "music/search";
constexpr std::array playCardSound{"card_0", "card_1", "card_2", "card_3"};
constexpr std::array jokerLaughs{"joker_0", "joker_1"};

constexpr float lerpSpeed = 3;
constexpr float kSilence = AudioGroup::kSilence;
constexpr Seconds kCrossFadeLead = 3s;

std::size_t RandomIndex(const auto& list) {
    return Random::Range(0, static_cast<int>(list.size()));
}

// Covers a share of the remaining distance: at speed 3 and a frame of 0.02 s that is 6 percent, so
// 0 toward 1 gives 0.06, then 0.1164. The cap at 1 makes a long frame land on the target instead
// of passing it.
float StepToward(float value, float target, float speed) {
    return std::lerp(value, target, std::min(static_cast<float>(Time::Delta().count()) * speed, 1.f));
}

// The steps only ever approach the target, so the last `margin` decibels are taken at once.
Task<> FadeGroup(AudioGroup* group, float target, float speed, float margin) {
    while (std::abs(group->Decibels() - target) > margin) {
        group->SetDecibels(StepToward(group->Decibels(), target, speed));
        co_await NextFrame();
    }
    group->SetDecibels(target);
}

}  // namespace

AudioGroup* BaseSoundManager::TableSfxGroup() {
    const auto instance = Instance();
    return instance ? &instance->_corvaneMixer.Sfx : nullptr;
}

void BaseSoundManager::Awake() {
    // Writes 1 only where a key is missing, so a choice the player has made survives the start.
    for (const auto* key : {kMusicToggle, kSfxToggle, kLocalNotifToggle}) {
        if (!Prefs().HasKey(key)) Prefs().SetInt(key, 1);
    }
    // The loading mix is silent, or a player who has switched the sound off would hear it fade away at every start.
    for (Fader* fader : {&_mainSfx, &_corvaneSfx, &_mainMusic, &_corvaneMusic}) fader->group.SetDecibels(kSilence);
    BGMusicAudioSource.SetLoop(true);
    BGMusicCorvaneAudioSource.SetLoop(true);
}

void BaseSoundManager::Start() {
    Prefs().GetInt(kSfxToggle) == 1 ? UnMuteSFX() : MuteSFX();
    Prefs().GetInt(kMusicToggle) == 1 ? UnMuteMusic() : MuteMusic();
}

void BaseSoundManager::OnApplicationPause(bool paused) {
    Audio().SetPaused(paused);
}

// One-shot sounds

void BaseSoundManager::Play(Pool pool, std::string_view clip) {
    const auto instance = Instance();
    if (!instance) return;
    // Clears a loop that LoopIt may have left on the next main source, whichever pool this clip
    // goes to, or an effect could repeat without end.
    UnLoopIt();
    instance->TakeSource(pool).Play(clip);
}

AudioSource& BaseSoundManager::TakeSource(Pool pool) {
    const auto take = [](auto& sources, std::size_t& index) -> AudioSource& {
        // Gives the source at the old index and moves the index on: the two main sources serve as
        // 0, 1, 0 and the table's three as 0, 1, 2, 0.
        return sources[std::exchange(index, (index + 1) % sources.size())];
    };
    if (pool == Pool::Single) return SfxAudioSourceCorvaneSingle;
    return pool == Pool::Main ? take(SfxAudioSources, sfxIndex) : take(SfxAudioSourcesCorvane, sfxIndexCorvane);
}

void BaseSoundManager::PlayCardSound(int index) {
    // An index other than -1 and 0 to 3 throws std::out_of_range, even while no manager lives, as
    // the clip is chosen before Play is entered.
    Play(Pool::Table, playCardSound.at(index == -1 ? RandomIndex(playCardSound) : index));
}

void BaseSoundManager::PlayJokerSound() {
    Play(Pool::Table, jokerLaughs[RandomIndex(jokerLaughs)]);
}

void BaseSoundManager::PlayBoomSound() {
    const auto instance = Instance();
    // Takes the next main source without moving the index or clearing its loop, so a preceding
    // LoopIt applies to this clip and a later UnLoopIt finds the same source.
    if (instance) instance->SfxAudioSources[instance->sfxIndex].Play("boom");
    PlayRandomBGMusic();
}

void BaseSoundManager::LoopIt() {
    const auto instance = Instance();
    if (instance) instance->SfxAudioSources[instance->sfxIndex].SetLoop(true);
}

void BaseSoundManager::UnLoopIt() {
    const auto instance = Instance();
    if (instance) instance->SfxAudioSources[instance->sfxIndex].SetLoop(false);
}

// The player's switches

void BaseSoundManager::Fade(Fader& fader, float target, float speed, float margin) {
    // The old fade must end first, or both would write the group's decibels and pull it two ways.
    // The new one starts from the level reached so far.
    fader.fade.Stop();
    fader.fade = Run(FadeGroup(&fader.group, target, speed, margin));
}

void BaseSoundManager::MuteSFX() {
    const auto instance = Instance();
    if (!instance) return;
    for (Fader* fader : {&instance->_mainSfx, &instance->_corvaneSfx}) instance->Fade(*fader, kSilence, lerpSpeed, 1);
}

void BaseSoundManager::UnMuteSFX() {
    const auto instance = Instance();
    if (!instance) return;
    for (Fader* fader : {&instance->_mainSfx, &instance->_corvaneSfx}) instance->Fade(*fader, 0, lerpSpeed, 1);
}

void BaseSoundManager::MuteMusic() {
    const auto instance = Instance();
    if (!instance) return;
    for (Fader* fader : {&instance->_mainMusic, &instance->_corvaneMusic}) instance->Fade(*fader, kSilence, 1, 1);
}

void BaseSoundManager::UnMuteMusic() {
    const auto instance = Instance();
    if (!instance) return;
    instance->Fade(instance->_mainMusic, -2, lerpSpeed, 0.05f);
    instance->Fade(instance->_corvaneMusic, -3, lerpSpeed, 0.05f);
}

// Music

void BaseSoundManager::PlayRandomBGMusic() {
    const auto instance = Instance();
    // Music that already plays goes on, the search track included. While a stop fades out the
    // source still plays, so the flag is what lets a new track start then.
    if (!instance || (instance->BGMusicAudioSource.IsPlaying() && !instance->_isMenuMusicStopping)) return;
    instance->bgMusicIndex = RandomIndex(MenuBGMusicAudioClips);
    instance->RunMenuMusic(instance->PlayBgMusic());
}

void BaseSoundManager::ChangeBGMusic() {
    const auto instance = Instance();
    if (instance) instance->RunMenuMusic(instance->ChangeMusic());
}

void BaseSoundManager::StopBGMusic() {
    const auto instance = Instance();
    if (instance) instance->RunMenuMusic(instance->StopBgMusic());
}

void BaseSoundManager::PlayFindMatchMusic() {
    const auto instance = Instance();
    if (instance) instance->RunMenuMusic(instance->FadeInMenuMusic(findMatchSound));
}

void BaseSoundManager::DecreaseBGVolumeForSpinner() {
    const auto instance = Instance();
    if (!instance) return;
    instance->_spinnerFade.Stop();
    instance->_spinnerFade = instance->Run(instance->FadeMenuMusic(0, 6, 0.2f));
}

void BaseSoundManager::IncreaseBGVolumeForSpinner() {
    const auto instance = Instance();
    if (!instance) return;
    instance->_spinnerFade.Stop();
    instance->_spinnerFade = instance->Run(instance->RestoreVolumeAfterSpinner());
}

void BaseSoundManager::PlayStartCorvaneMusicSound() {
    const auto instance = Instance();
    if (instance) instance->BGMusicCorvaneAudioSource.Play("music/table");
}

void BaseSoundManager::StopCorvaneMusicSound() {
    const auto instance = Instance();
    if (instance) instance->BGMusicCorvaneAudioSource.Stop();
}

// The latest wish holds: a change of track that outlived a stop would bring the menu's music to the table.
void BaseSoundManager::RunMenuMusic(Task<> routine) {
    _menuMusic.Stop();
    _spinnerFade.Stop();
    // Must come before Run, as StopBgMusic raises the flag again.
    _isMenuMusicStopping = false;
    _menuMusic = Run(std::move(routine));
}

Task<> BaseSoundManager::PlayBgMusic() {
    co_await FadeInMenuMusic(MenuBGMusicAudioClips[bgMusicIndex]);
    // The source loops, so the change is timed by position: a track of 90 s hands over at 87 s,
    // where ChangeBGMusic replaces this task with the next one.
    co_await WaitUntil(
        [this] { return BGMusicAudioSource.Position() >= BGMusicAudioSource.Length() - kCrossFadeLead; });
    ChangeBGMusic();
}

Task<> BaseSoundManager::ChangeMusic() {
    // At 60 frames a second the volume falls from 1 to below 0.1 in 27 frames, well within the
    // lead of three seconds.
    co_await FadeMenuMusic(0, 5, 0.1f);
    bgMusicIndex = (bgMusicIndex + 1) % MenuBGMusicAudioClips.size();
    co_await PlayBgMusic();
}

Task<> BaseSoundManager::StopBgMusic() {
    _isMenuMusicStopping = true;
    co_await FadeMenuMusic(0, 6, 0.1f);
    BGMusicAudioSource.Stop();
}

Task<> BaseSoundManager::FadeInMenuMusic(std::string_view clip) {
    BGMusicAudioSource.SetVolume(0);
    BGMusicAudioSource.Play(clip);
    co_await FadeMenuMusic(1, 5, 0.01f);
}

// Unlike FadeGroup it does not set the target at the end: a fade to 0 with margin 0.2 leaves the
// music faintly audible, and one to 1 with margin 0.01 rests at 0.99 or more.
Task<> BaseSoundManager::FadeMenuMusic(float target, float speed, float margin) {
    while (std::abs(BGMusicAudioSource.Volume() - target) > margin) {
        BGMusicAudioSource.SetVolume(StepToward(BGMusicAudioSource.Volume(), target, speed));
        co_await NextFrame();
    }
}

Task<> BaseSoundManager::RestoreVolumeAfterSpinner() {
    co_await Wait(0.8s);
    co_await FadeMenuMusic(1, 6, 0.01f);
}

}  // namespace korvel
