#include "engine/scene/DeferredPart.h"

#include "engine/scene/Stage.h"

QQuickItem* DeferredPart::Build()
{
    if (!_item) {
        Stage* stage = Stage::Instance();
        _item = stage->Instantiate(_content, this);
        // It may be needed before the next frame, which is when its objects would otherwise start.
        stage->Start(_item);
        emit built(_item);
    }
    return _item;
}

void DeferredPart::Start()
{
    // Its turn is its place among the parts of the scene.
    const QList<DeferredPart*> parts = FindDescendants<DeferredPart>(Stage::Instance()->Window().contentItem());
    StartTask(BuildInTurn(parts.indexOf(this)));
}

Task<> DeferredPart::BuildInTurn(qsizetype turn)
{
    // Starting on the first frame, the first part is built on the second.
    for (qsizetype frame = 0; frame <= turn; ++frame)
        co_await NextFrame();
    Build();
}
