// One promoted app in a list. A tap opens its store link.
#pragma once

#include "engine/nodes/Button.h"
#include "engine/nodes/ImageNode.h"
#include "engine/nodes/TextNode.h"
#include "engine/scene/SceneComponent.h"
#include "services/engagement/promotion/OurAppsCatalog.h"

class UIOurAppButton : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Placement placement MEMBER placement)
    Q_PROPERTY(TextNode* title MEMBER title REQUIRED)
    Q_PROPERTY(TextNode* description MEMBER description REQUIRED)
    Q_PROPERTY(Button* button MEMBER button REQUIRED)
    Q_PROPERTY(ImageNode* icon MEMBER icon)

public:
    // The pack list shows the short description, the popup the long one.
    enum class Placement { PackList, OurAppsPopup };
    Q_ENUM(Placement)

    // Replaces the entries with a copy of the template for each app of the current catalog.
    static void Rebuild(QList<UIOurAppButton*>& entries, QQmlComponent* entryTemplate, QQuickItem* parent);

    void Init(const OurApp& ourApp);
    void OnButtonClick();

private:
    void Awake() override { connect(button, &Button::clicked, this, &UIOurAppButton::OnButtonClick); }

    Placement placement = Placement::PackList;
    TextNode* title = nullptr;
    TextNode* description = nullptr;
    Button* button = nullptr;
    ImageNode* icon = nullptr;
    OurApp _ourApp;
    std::shared_ptr<IOurAppsCatalog> _catalog;
};
