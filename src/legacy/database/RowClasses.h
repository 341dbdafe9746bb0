// The row classes of the game database. Their fields are in TableColumns.h, their common operations in TypedRow.h.
#pragma once

#include "legacy/database/TableColumns.h"
#include "legacy/database/TypedRow.h"

class DB_Location final : public Database::TypedRow<DB_Location, Database::LocationColumns> {
    using TypedRow::TypedRow;
};

class DB_Role final : public Database::TypedRow<DB_Role, Database::RoleColumns> {
    using TypedRow::TypedRow;
};

class DB_Rules final : public Database::TypedRow<DB_Rules, Database::RulesColumns> {
    using TypedRow::TypedRow;
};

class DB_UISprite final : public Database::TypedRow<DB_UISprite, Database::UISpriteColumns> {
    using TypedRow::TypedRow;
};

class DB_Localization final : public Database::TypedRow<DB_Localization, Database::LocalizationColumns> {
    using TypedRow::TypedRow;
};

class DB_LocalizationText final : public Database::TypedRow<DB_LocalizationText, Database::LocalizationTextColumns> {
    using TypedRow::TypedRow;
};

class DB_LocalizationSprite final
    : public Database::TypedRow<DB_LocalizationSprite, Database::LocalizationSpriteColumns> {
    using TypedRow::TypedRow;
};

class DB_LocalizationAudio final : public Database::TypedRow<DB_LocalizationAudio, Database::LocalizationAudioColumns> {
    using TypedRow::TypedRow;
};

class DB_Pack final : public Database::TypedRow<DB_Pack, Database::PackColumns> {
public:
    using TypedRow::TypedRow;

    // A location that the pack lists already is listed again.
    void locations_Add(const std::optional<DB_Location>& related) const;
    // Removes every entry of the location.
    void locations_Remove(const std::optional<DB_Location>& related) const;
};

class DB_UIText final : public Database::TypedRow<DB_UIText, Database::UITextColumns> {
public:
    using TypedRow::TypedRow;

    // Empty when no row has that name.
    static QString GetLocalizedText(const QString& key);
    static std::optional<AudioClip> GetLocalizedAudio(const QString& key);
};

class DB_Locale final : public Database::TypedRow<DB_Locale, Database::LocaleColumns> {
public:
    using TypedRow::NewEntity;
    using TypedRow::TypedRow;

    static DB_Locale NewEntity(const DB_Localization& owner, Database::Id entityId = Database::Id::New());
};
