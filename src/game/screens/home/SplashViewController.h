// What is on screen from the first frame until the content is ready.
#pragma once

#include "ui/framework/ViewController.h"

class SplashViewController : public ViewController {
    Q_OBJECT
    QML_ELEMENT

private:
    void Start() override { view->setVisible(true); }
};
