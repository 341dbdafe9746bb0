// Plays clips and pauses, resumes and stops them by id. The sound card is opened for the first sound; without one
// the game is silent and everything else stays the same.
#pragma once

#include "engine/Singleton.h"
#include "engine/audio/AudioClip.h"

#include <QObject>

#include <array>
#include <functional>
#include <memory>

struct Mix_Chunk;

class SoundManager : public QObject, public Singleton<SoundManager> {
    Q_OBJECT

public:
    ~SoundManager() override;

    // Plays the clip once and returns the sound's id, which is above 0.
    int Play(const AudioClip& clip);
    void Pause(int id);
    void Resume(int id);
    void PauseAllExcept(const QList<int>& ids);
    void ResumeAll();
    void StopAll();

    float GlobalVolume() const { return _globalVolume; }
    void SetGlobalVolume(float volume);

signals:
    void played(const QString& clipName);

private:
    enum class Card { Untried, Open, Missing };

    struct Channel {
        int id = 0;
        std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)> samples{nullptr, nullptr};
    };

    bool OpenCard();
    int FreeChannel() const;
    void SetPaused(bool paused, const std::function<bool(int id)>& isChosen);

    Card _card = Card::Untried;
    std::array<Channel, 16> _channels;
    int _lastId = 0;
    float _globalVolume = 1;
};
