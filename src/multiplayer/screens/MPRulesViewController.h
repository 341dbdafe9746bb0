// Explains online play, between the choice of locations and the choice of a room.
#pragma once

#include "ui/framework/ViewController.h"

class MPRulesViewController : public ViewController {
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE void OnBack();
    Q_INVOKABLE void OnNext();
};
