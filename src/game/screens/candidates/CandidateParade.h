// Shows the round's candidate locations one after another, so that the spies learn what is possible.
#pragma once

#include "engine/nodes/ScrollSnapView.h"
#include "engine/nodes/TextNode.h"
#include "engine/scene/SceneComponent.h"
#include "game/content/Pack.h"

class CandidateParade : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ScrollSnapView* scroll MEMBER scroll REQUIRED)
    Q_PROPERTY(TextNode* titleLabel MEMBER titleLabel REQUIRED)
    // The images below it are the pages.
    Q_PROPERTY(QQuickItem* locationPanels MEMBER locationPanels REQUIRED)
    Q_PROPERTY(int count READ Count NOTIFY began)

public:
    // Starts from the first candidate, in place of any run that is under way.
    void Begin();
    // Shows no further candidate. The current one may still be announced.
    void End() { _skip = true; }

    int Count() const { return static_cast<int>(_packLocations.size()); }
    const PackLocation* Current() const { return _packLocation; }

signals:
    // As the first candidate appears.
    void began();
    void timeToSayLocation();
    void finished();

private:
    void NextLocation();

    ScrollSnapView* scroll = nullptr;
    TextNode* titleLabel = nullptr;
    QQuickItem* locationPanels = nullptr;
    std::vector<PackLocation*> _packLocations;
    int _curIndex = 0;
    const PackLocation* _packLocation = nullptr;
    bool _skip = false;
};
