// The language choice of the first-generation scenes: a button that opens a panel, the panel's entries and its close
// button. Each is placed in the Button that it answers.
#pragma once

#include "engine/scene/SceneComponent.h"
#include "ui/localization/LocalizationManager.h"

class Button;

// Makes OnClick the handler of its button on its first frame.
class ClickHandler : public SceneComponent {
    Q_OBJECT
    QML_ANONYMOUS

public:
    virtual void OnClick() = 0;

protected:
    void Start() override;

    // The Button that it is placed in, taken on its first frame.
    Button* button = nullptr;
};

// It also keeps the game database's locale in line with the toolkit's.
class LanguageButton : public ClickHandler {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* panel MEMBER Panel REQUIRED)
    Q_PROPERTY(QString prefsKey MEMBER PrefsKey)

public:
    // "ru", "en" or "de".
    static QString ToLegacyDatabaseLocale(const QString& locale);

    void DetectLanguage();
    void SetLocale(const QString& locale, bool savePrefs);
    void ClosePanel() { Panel->setVisible(false); }
    void OnClick() override { Panel->setVisible(!Panel->isVisible()); }
    void UpdateImage() { }

private:
    void Start() override;

    QQuickItem* Panel = nullptr;
    QString PrefsKey = LocalizationManager::LegacySettingsKeyLanguage;
};

class LanguageSwitcher : public ClickHandler {
    Q_OBJECT
    QML_ELEMENT
    // The toolkit's code of the locale that this entry chooses.
    Q_PROPERTY(QString local MEMBER Local REQUIRED)

public:
    void OnClick() override;

private:
    QString Local;
};

class LanguagePanelCloseButton : public ClickHandler {
    Q_OBJECT
    QML_ELEMENT

public:
    void OnClick() override;
};
