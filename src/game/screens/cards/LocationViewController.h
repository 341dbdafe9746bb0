// Shows the current player's card, then leads to the next seat or to question time.
#pragma once

#include "game/screens/cards/SecretCard.h"
#include "ui/framework/ViewController.h"

class LocationViewController : public ViewController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(SecretCard* card MEMBER card REQUIRED)

public:
    Q_INVOKABLE void OnNext();

private:
    void UpdateUI() override;
    void OnQuestionTime();

    SecretCard* card = nullptr;
};
