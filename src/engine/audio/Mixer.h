// SDL2_mixer, loaded when the first sound is played. Linking it would load its fifty libraries at every start.
#pragma once

#include <QLibrary>

#include <SDL.h>
#include <SDL_mixer.h>

struct Mixer {
    QLibrary library{"SDL2_mixer-2.0", 0};

#define MIXER_FUNCTION(name) decltype(&::name) const name = reinterpret_cast<decltype(&::name)>(library.resolve(#name))
    MIXER_FUNCTION(SDL_GetError);
    MIXER_FUNCTION(SDL_Quit);
    MIXER_FUNCTION(SDL_RWFromConstMem);
    MIXER_FUNCTION(SDL_SetHint);
    MIXER_FUNCTION(Mix_AllocateChannels);
    MIXER_FUNCTION(Mix_CloseAudio);
    MIXER_FUNCTION(Mix_FreeChunk);
    MIXER_FUNCTION(Mix_GroupAvailable);
    MIXER_FUNCTION(Mix_LoadWAV_RW);
    MIXER_FUNCTION(Mix_OpenAudio);
    MIXER_FUNCTION(Mix_Pause);
    MIXER_FUNCTION(Mix_PlayChannel);
    MIXER_FUNCTION(Mix_Quit);
    MIXER_FUNCTION(Mix_Resume);
    MIXER_FUNCTION(Mix_Volume);
#undef MIXER_FUNCTION
};
