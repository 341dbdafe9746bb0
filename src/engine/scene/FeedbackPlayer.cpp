#include "engine/scene/FeedbackPlayer.h"

#include "engine/Log.h"

// Qt keeps the C++ class of QML animations private, so they are reached through their meta-object.

void FeedbackPlayer::Initialize()
{
    if (_animation)
        connect(_animation, SIGNAL(finished()), this, SLOT(Complete()), Qt::UniqueConnection);
}

void FeedbackPlayer::Play()
{
    Initialize();
    Stop();
    emit played();
    if (_animation)
        QMetaObject::invokeMethod(_animation, "start");
    else
        Complete();
}

void FeedbackPlayer::Stop()
{
    if (_animation)
        QMetaObject::invokeMethod(_animation, "stop");
}

bool FeedbackPlayer::IsPlaying() const
{
    return _animation && _animation->property("running").toBool();
}

void FeedbackPlayer::Complete()
{
    Guarded([this] { emit completed(); });
}
