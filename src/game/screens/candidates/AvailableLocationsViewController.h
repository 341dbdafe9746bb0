// The hint before the cards are dealt: each candidate location is shown and read aloud.
#pragma once

#include "game/screens/candidates/CandidateParade.h"
#include "ui/framework/ViewController.h"

class AvailableLocationsViewController : public ViewController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(CandidateParade* parade MEMBER parade REQUIRED)

public:
    void Hide(bool animated) override;

    Q_INVOKABLE void Skip() { OnNext(); }

private:
    void Awake() override;
    void UpdateUI() override;
    void SayLocation();
    void OnNext();

    CandidateParade* parade = nullptr;
};
