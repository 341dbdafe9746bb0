/*
 * Plays each clip on one of sixteen mixer channels and finds it again by the id that Play gave
 * out. The first Play settles the card as Open or Missing for good. A channel owns its decoded
 * samples until it is reused or everything is stopped, so a finished sound still has its id there.
 */
#include "engine/audio/SoundManager.h"

#include "engine/Log.h"
#include "engine/audio/Mixer.h"

#include <QFile>

#include <algorithm>

namespace {

constexpr int SampleRate = 48000;
// About 21 ms of sound at a time (1024 / 48000).
constexpr int BufferFrames = 1024;
// Leaves room for two clips at once without distortion.
constexpr float Headroom = 0.7f;

const Mixer& Sdl()
{
    // Made at the first call, when resolving the functions loads the library.
    static const Mixer mixer;
    return mixer;
}

Mix_Chunk* Decode(const AudioClip& clip)
{
    QFile file(clip.file);
    const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    // The last argument makes the mixer free the SDL_RWops. An unreadable file ends as a null
    // chunk, which Mix_PlayChannel rejects and Play reports.
    return Sdl().Mix_LoadWAV_RW(Sdl().SDL_RWFromConstMem(bytes.constData(), static_cast<int>(bytes.size())), true);
}

} // namespace

SoundManager::~SoundManager()
{
    // The samples are freed by the mixer, so they must go before it is closed.
    _channels = {};
    if (_card == Card::Open)
        Sdl().Mix_CloseAudio();
    // Also after a failed Mix_OpenAudio, which may have initialised parts of SDL.
    if (_card != Card::Untried && Sdl().library.isLoaded()) {
        Sdl().Mix_Quit();
        Sdl().SDL_Quit();
    }
}

int SoundManager::Play(const AudioClip& clip)
{
    const int id = ++_lastId;
    if (OpenCard()) {
        const int channel = FreeChannel();
        // Replacing the old samples frees them, and Mix_FreeChunk halts a channel still playing
        // them.
        _channels[channel] = {id, {Decode(clip), Sdl().Mix_FreeChunk}};
        if (Sdl().Mix_PlayChannel(channel, _channels[channel].samples.get(), 0) < 0)
            Log::Warning("SoundManager: cannot play " + clip.name + ": " + Sdl().SDL_GetError());
    }
    // Sent even when the game is silent or the clip failed.
    emit played(clip.name);
    return id;
}

void SoundManager::SetPaused(bool paused, const std::function<bool(int id)>& isChosen)
{
    for (int channel = 0; channel < std::ssize(_channels); ++channel) {
        // Channels without samples are skipped, so pausing before the first sound does not load
        // the library.
        if (_channels[channel].samples && isChosen(_channels[channel].id))
            paused ? Sdl().Mix_Pause(channel) : Sdl().Mix_Resume(channel);
    }
}

void SoundManager::Pause(int id)
{
    SetPaused(true, [id](int each) { return each == id; });
}

void SoundManager::Resume(int id)
{
    SetPaused(false, [id](int each) { return each == id; });
}

void SoundManager::PauseAllExcept(const QList<int>& ids)
{
    SetPaused(true, [&](int each) { return !ids.contains(each); });
}

void SoundManager::ResumeAll()
{
    SetPaused(false, [](int) { return true; });
}

void SoundManager::StopAll()
{
    _channels = {};
}

void SoundManager::SetGlobalVolume(float volume)
{
    // Clamped to 0 to 1. NaN fails the comparison and becomes 0.
    _globalVolume = volume > 0 ? std::min(volume, 1.0f) : 0;
    // Channel -1 means all of them. Full volume gives 1 * 0.7 * 128 = 89.6, rounded to 90.
    if (_card == Card::Open)
        Sdl().Mix_Volume(-1, qRound(_globalVolume * Headroom * MIX_MAX_VOLUME));
}

bool SoundManager::OpenCard()
{
    if (_card != Card::Untried)
        return _card == Card::Open;

    // Set ahead of the attempts, so that either early return leaves the card Missing and it is not
    // tried again.
    _card = Card::Missing;
    if (!Sdl().library.isLoaded()) {
        Log::Warning("SoundManager: playing silently: " + Sdl().library.errorString());
        return false;
    }
    // Must come before SDL starts, or SDL would take over SIGINT and SIGTERM.
    Sdl().SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (Sdl().Mix_OpenAudio(SampleRate, AUDIO_S16SYS, 1, BufferFrames) < 0) {
        Log::Info(QString("SoundManager: no sound card, playing silently: ") + Sdl().SDL_GetError());
        return false;
    }
    _card = Card::Open;
    Sdl().Mix_AllocateChannels(static_cast<int>(_channels.size()));
    // Applies a volume that was set while there was no card. It follows the allocation because -1
    // reaches only channels that exist.
    SetGlobalVolume(_globalVolume);
    return true;
}

// An idle channel, else the one with the oldest sound.
int SoundManager::FreeChannel() const
{
    // Gives -1 when every channel is busy. Ids rise with each Play, so the smallest is the oldest:
    // with 5 to 20 playing, sound 5 gives way.
    const int idle = Sdl().Mix_GroupAvailable(-1);
    return idle >= 0 ? idle
                     : static_cast<int>(std::ranges::min_element(_channels, {}, &Channel::id) - _channels.begin());
}
