// What is on screen from the first frame until the content is ready.
#pragma once

#include "ui/framework/ViewController.h"

class SplashViewController : public ViewController {
    Q_OBJECT
    QML_ELEMENT

public:
    // Why the game cannot start, in the player's language. The string tables may be among what failed, so this reads
    // the one that the app carries.
    Q_INVOKABLE QString FailureText() const;

private:
    void Start() override { view->setVisible(true); }
};
