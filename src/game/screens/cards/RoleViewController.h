// Names the seat whose turn it is, so that the phone can be handed over with the card still face down.
#pragma once

#include "engine/nodes/TextNode.h"
#include "ui/framework/ViewController.h"

class RoleViewController : public ViewController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(TextNode* playerLabel MEMBER playerLabel REQUIRED)
    Q_PROPERTY(TextNode* playerNumberLabel MEMBER playerNumberLabel REQUIRED)
    // Online, the phone stays with its player.
    Q_PROPERTY(bool online MEMBER _isOnline NOTIFY shown)

public:
    Q_INVOKABLE void OnNext();

private:
    void UpdateUI() override;

    TextNode* playerLabel = nullptr;
    TextNode* playerNumberLabel = nullptr;
    bool _isOnline = false;
};
