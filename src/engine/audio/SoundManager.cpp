#include "engine/audio/SoundManager.h"

#include "engine/Log.h"

#include <QFile>

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

namespace {

constexpr int SampleRate = 48000;
constexpr int BufferFrames = 1024;

Mix_Chunk* Decode(const AudioClip& clip)
{
    QFile file(clip.file);
    const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    return Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.constData(), static_cast<int>(bytes.size())), true);
}

} // namespace

void SoundManager::FreeSamples::operator()(Mix_Chunk* samples) const
{
    Mix_FreeChunk(samples);
}

SoundManager::~SoundManager()
{
    _channels = {};
    if (_card == Card::Open)
        Mix_CloseAudio();
    if (_card != Card::Untried) {
        Mix_Quit();
        SDL_Quit();
    }
}

int SoundManager::Play(const AudioClip& clip)
{
    const int id = ++_lastId;
    if (OpenCard()) {
        const int channel = FreeChannel();
        _channels[channel] = {id, {Decode(clip), {}}};
        if (Mix_PlayChannel(channel, _channels[channel].samples.get(), 0) < 0)
            Log::Warning("SoundManager: cannot play " + clip.name + ": " + Mix_GetError());
    }
    emit played(clip.name);
    return id;
}

template <class Predicate>
void SoundManager::ForChannels(Predicate chosen, void (*action)(int channel))
{
    for (int channel = 0; channel < std::ssize(_channels); ++channel) {
        if (_channels[channel].samples && chosen(_channels[channel].id))
            action(channel);
    }
}

void SoundManager::Pause(int id)
{
    ForChannels([id](int each) { return each == id; }, Mix_Pause);
}

void SoundManager::Resume(int id)
{
    ForChannels([id](int each) { return each == id; }, Mix_Resume);
}

void SoundManager::PauseAllExcept(const QList<int>& ids)
{
    ForChannels([&](int each) { return !ids.contains(each); }, Mix_Pause);
}

void SoundManager::ResumeAll()
{
    ForChannels([](int) { return true; }, Mix_Resume);
}

void SoundManager::StopAll()
{
    _channels = {};
}

void SoundManager::SetGlobalVolume(float volume)
{
    _globalVolume = volume > 0 ? std::min(volume, 1.0f) : 0;
    if (_card == Card::Open)
        Mix_Volume(-1, qRound(_globalVolume * MIX_MAX_VOLUME));
}

bool SoundManager::OpenCard()
{
    if (_card != Card::Untried)
        return _card == Card::Open;

    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (Mix_OpenAudio(SampleRate, AUDIO_S16SYS, 1, BufferFrames) < 0) {
        Log::Info(QString("SoundManager: no sound card, playing silently: ") + Mix_GetError());
        _card = Card::Missing;
        return false;
    }
    _card = Card::Open;
    Mix_AllocateChannels(static_cast<int>(_channels.size()));
    SetGlobalVolume(_globalVolume);
    return true;
}

// An idle channel, else the one with the oldest sound.
int SoundManager::FreeChannel() const
{
    const int idle = Mix_GroupAvailable(-1);
    return idle >= 0 ? idle
                     : static_cast<int>(std::ranges::min_element(_channels, {}, &Channel::id) - _channels.begin());
}
