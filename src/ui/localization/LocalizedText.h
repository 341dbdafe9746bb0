// Shows the translation of a key on the text node that it was placed in. Without a key it leaves the node alone.
#pragma once

#include "ui/localization/LocalizedComponent.h"

class LocalizedText : public LocalizedComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString identifier READ Identifier WRITE SetIdentifier NOTIFY identifierChanged)

public:
    const QString& Identifier() const { return identifier; }
    void SetIdentifier(const QString& key);

signals:
    void identifierChanged();

private:
    void Refresh() override;

    QString identifier;
};

namespace LocalisationExtensions {

QString GetText(const LocalizedText& component);

} // namespace LocalisationExtensions
