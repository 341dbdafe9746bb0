// The first generation's result screen.
#pragma once

#include "game/screens/win/Verdict.h"

namespace Legacy {

class Win : public SceneComponent {
    Q_OBJECT
    QML_NAMED_ELEMENT(LegacyWin)
    Q_PROPERTY(Verdict* verdict MEMBER verdict REQUIRED)

public:
    Q_INVOKABLE void OnNewGame();

private:
    void Start() override;

    Verdict* verdict = nullptr;
};

} // namespace Legacy
