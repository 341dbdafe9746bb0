// The row-bound components, one for each table. Their fields are in TableColumns.h.
#pragma once

#include "legacy/database/RowClasses.h"
#include "legacy/database/RowComponent.h"

// The pattern for every class here: RowComponent answers which row is bound, the columns answer
// which table it belongs to. Both inherit RowHolder virtually, so they share one and complete each
// other. RowComponent has to come first, since Qt's moc expects the QObject base there.
class MB_Pack : public RowComponent, public Database::PackColumns {
    Q_OBJECT
    QML_ELEMENT
};

class MB_Location : public RowComponent, public Database::LocationColumns {
    Q_OBJECT
    QML_ELEMENT
};

class MB_Role : public RowComponent, public Database::RoleColumns {
    Q_OBJECT
    QML_ELEMENT
};

class MB_Rules : public RowComponent, public Database::RulesColumns {
    Q_OBJECT
    QML_ELEMENT
};

class MB_UIText : public RowComponent, public Database::UITextColumns {
    Q_OBJECT
    QML_ELEMENT
};

class MB_UISprite : public RowComponent, public Database::UISpriteColumns {
    Q_OBJECT
    QML_ELEMENT
};

// This table has no row class, so typed access from C++ goes through the component.
class MB_UIString : public RowComponent, public Database::UIStringColumns {
    Q_OBJECT
    QML_ELEMENT
};

// Has no row class either.
class MB_Player : public RowComponent, public Database::PlayerColumns {
    Q_OBJECT
    QML_ELEMENT
};

class MB_Localization : public RowComponent, public Database::LocalizationColumns {
    Q_OBJECT
    QML_ELEMENT
};

class MB_Locale : public RowComponent, public Database::LocaleColumns {
    Q_OBJECT
    QML_ELEMENT
};

// Its fields are the language versions `ru`, `en` and `de`, not one localized text.
class MB_LocalizationText : public RowComponent, public Database::LocalizationTextColumns {
    Q_OBJECT
    QML_ELEMENT
};

class MB_LocalizationString : public RowComponent, public Database::LocalizationStringColumns {
    Q_OBJECT
    QML_ELEMENT
};

// In `values` each version is a path, while Get on the field loads the sprite.
class MB_LocalizationSprite : public RowComponent, public Database::LocalizationSpriteColumns {
    Q_OBJECT
    QML_ELEMENT
};

class MB_LocalizationAudio : public RowComponent, public Database::LocalizationAudioColumns {
    Q_OBJECT
    QML_ELEMENT
};
