// Teaches the game. Back keeps the page for the next visit; reading to the end starts over.
#pragma once

#include "game/screens/rules/RuleBook.h"
#include "ui/framework/ViewController.h"

class RulesViewController : public ViewController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(RuleBook* book MEMBER book REQUIRED)

public:
    Q_INVOKABLE void OnNext();
    Q_INVOKABLE void OnBack();

private:
    void UpdateUI() override;

    RuleBook* book = nullptr;
};
