// The language screen: a button for each language, made anew on every showing.
#pragma once

#include "ui/framework/ViewController.h"
#include "ui/localization/UILanguageButton.h"

#include <QQmlComponent>

class LanguageViewController : public ViewController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* content MEMBER content REQUIRED)
    Q_PROPERTY(QQmlComponent* itemTemplate MEMBER itemTemplate REQUIRED)
    Q_PROPERTY(QList<UILanguageButton*> items READ Items)

public:
    void Show() override;
    QList<UILanguageButton*> Items() const { return _items; }

private:
    // Replaces the buttons rather than updating them, since the locale behind an option depends on
    // the locale active at the time.
    void Refresh();
    void OnLanguageButtonClick() { Hide(true); }

    QQuickItem* content = nullptr;
    QQmlComponent* itemTemplate = nullptr;
    // The buttons made by the last Refresh, kept so that the next one can destroy them.
    QList<UILanguageButton*> _items;
};
