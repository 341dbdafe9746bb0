/*
 * Finds shared sounds by name in audioClips and voice lines by a path built from the current
 * locale.
 */
#include "game/round/GameSounds.h"

#include "engine/storage/Resources.h"
#include "ui/localization/LocalizationManager.h"

int GameSounds::PlaySound(const QString& audio)
{
    // Compares the part after the last slash, so "sounds/popup" answers to "popup"; the first
    // match wins.
    const auto path = std::ranges::find(audioClips, audio, [](const QString& each) { return each.section('/', -1); });
    const auto clip = path == audioClips.end() ? std::nullopt : Resources::Instance()->LoadAudio(*path);
    return clip ? PlaySound(*clip) : 0;
}

int GameSounds::PlayLocalizedSound(const QString& clipName)
{
    const QString locale = LocalizationManager::Instance()->CurrentLocale();
    return PlayLocalizedSound(Resources::Instance()->LoadAudio("localization/" + locale + "/sounds/" + clipName));
}
