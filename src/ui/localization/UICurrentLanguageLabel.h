// Shows the name of the current language.
#pragma once

#include "engine/nodes/TextNode.h"
#include "ui/localization/LocalizedComponent.h"

class UICurrentLanguageLabel : public LocalizedComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(TextNode* languageTitle MEMBER languageTitle REQUIRED)

private:
    void Refresh() override;

    TextNode* languageTitle = nullptr;
};
