// The first generation's screens that deal a round: the candidate locations, the seat and its card.
#pragma once

#include "game/screens/candidates/CandidateParade.h"
#include "game/screens/cards/SecretCard.h"
#include "legacy/screens/navigation/SceneController.h"

namespace Legacy {

// It speaks no names and cannot be skipped.
class AvailableLocations : public SceneController {
    Q_OBJECT
    QML_NAMED_ELEMENT(LegacyAvailableLocations)
    Q_PROPERTY(CandidateParade* parade MEMBER parade REQUIRED)

private:
    void Start() override;
    void SayLocation() { }
    void OnNext();

    CandidateParade* parade = nullptr;
};

class RoleScene : public SceneComponent {
    Q_OBJECT
    QML_NAMED_ELEMENT(LegacyRole)
    Q_PROPERTY(TextNode* playerLabel MEMBER playerLabel REQUIRED)
    Q_PROPERTY(TextNode* playerNumberLabel MEMBER playerNumberLabel REQUIRED)

public:
    Q_INVOKABLE void OnNext();

private:
    void Start() override;

    TextNode* playerLabel = nullptr;
    TextNode* playerNumberLabel = nullptr;
};

class Location : public SceneController {
    Q_OBJECT
    QML_NAMED_ELEMENT(LegacyLocation)
    Q_PROPERTY(SecretCard* card MEMBER card REQUIRED)

public:
    Q_INVOKABLE void OnNext();

private:
    void Start() override;
    void OnQuestionTime();

    SecretCard* card = nullptr;
};

} // namespace Legacy
