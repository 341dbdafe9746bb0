// The game's sounds by clip name, and its voice lines in the current language.
#pragma once

#include "engine/audio/SoundManager.h"

#include <QStringList>

namespace GameAudio {

inline constexpr auto AnySound = "normal_button";
inline constexpr auto Play = "play_button";
inline constexpr auto PlusMinus = "plusminus_button";
inline constexpr auto Popup = "popup";
inline constexpr auto RoleReveal = "role_reveal";
inline constexpr auto Time1 = "timer_14sec_before_end";
inline constexpr auto TimeEveryMin = "timer_every_1minute";
inline constexpr auto TimeStart2 = "timer_start_on_1sec";
inline constexpr auto GamePause = "game_pause";
inline constexpr auto LocationSelect = "location_select";
inline constexpr auto InsidePack = "go_inside_pack";
inline constexpr auto WinLocals = "win_local";
inline constexpr auto WinSpy = "win_spy";
inline constexpr auto RulesWhoosh = "whoosh";
inline constexpr auto Back = "back";
inline constexpr auto TimeStartClick = "timer_start_on_click";

} // namespace GameAudio

class GameSounds {
public:
    static constexpr int NoSound = -1;

    // Each returns the sound's id: 0 for a name that no clip has, NoSound for a voice line that does not exist.
    int PlaySound(const QString& audio);
    int PlaySound(const AudioClip& audioClip) { return SoundManager::Instance()->Play(audioClip); }
    int PlayLocalizedSound(const QString& clipName);
    int PlayLocalizedSound(const std::optional<AudioClip>& clip) { return clip ? PlaySound(*clip) : NoSound; }

    void PauseSound(int id) { SoundManager::Instance()->Pause(id); }
    void ResumeSound(int id) { SoundManager::Instance()->Resume(id); }
    void PauseSounds(const QList<int>& exceptIds = {}) { SoundManager::Instance()->PauseAllExcept(exceptIds); }
    void ResumeSounds() { SoundManager::Instance()->ResumeAll(); }
    void StopAllSounds() { SoundManager::Instance()->StopAll(); }

protected:
    // The resource paths of the clips that PlaySound knows by name.
    QStringList audioClips;
};
