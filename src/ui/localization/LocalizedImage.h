// Two ways to give the image that a component was placed in a picture for each locale.
#pragma once

#include "engine/nodes/ImageNode.h"
#include "ui/localization/LocalizedComponent.h"

class LocalizedImageItem : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString locale MEMBER locale REQUIRED)
    Q_PROPERTY(QString image MEMBER image REQUIRED)

public:
    QString locale;
    QString image;
};

// Takes the picture from a list. A locale that is not listed exactly gets the default.
class LocalizedImage : public LocalizedComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString defaultImage MEMBER defaultImage)
    Q_PROPERTY(QQmlListProperty<LocalizedImageItem> localizedImages READ LocalizedImages)

private:
    QQmlListProperty<LocalizedImageItem> LocalizedImages() { return {this, &localizedImages}; }
    void Refresh() override;

    QString defaultImage;
    QList<LocalizedImageItem*> localizedImages;
};

// Looks in the locale's own folder for a picture named like the one that the image began with.
class LocalizedImageAuto : public LocalizedComponent {
    Q_OBJECT
    QML_ELEMENT

protected:
    // The picture now shown when the locale has none of its own.
    virtual std::optional<Sprite> GetImage(const QString& locale) const;

private:
    void Awake() override;
    void Refresh() override;

    ImageNode* _imageNode = nullptr;
    QString _defaultImageName;
};
