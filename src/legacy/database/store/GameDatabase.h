// The game database of the first-generation scenes: tables in memory and a current locale. It reads its asset when a
// table is first asked for, so a run that stays in the main scene never pays for it.
#pragma once

#include "engine/Singleton.h"
#include "engine/scene/SceneComponent.h"
#include "legacy/database/store/DatabaseTable.h"

class DatabaseEvents : public QObject {
    Q_OBJECT

signals:
    void valueChanged(const QString& table, const QString& field, int index);
    void rowAdded(const QString& table, int index);
    void localeChanged();
};

class GameDatabase : public SceneComponent, public PersistentSingleton<GameDatabase> {
    Q_OBJECT
    QML_ELEMENT

public:
    // Raises when the main scene holds none.
    static GameDatabase& Get();

    // Raises when the asset is malformed, or has no table of that kind with the identifier that goes with that name.
    Database::Table& GetTable(const QString& name, Database::TableKind kind);
    bool IsLoaded() const { return _tables.has_value(); }
    // Destroys every table and field. The next GetTable reads the asset again.
    void Unload() { _tables.reset(); }

    // "ru", "en" or "de".
    const QString& CurrentLocale() const { return _currentLocale; }
    void SetCurrentLocale(const QString& locale);

    DatabaseEvents& Events() { return _events; }

private:
    void Load();

    DatabaseEvents _events;
    std::optional<Database::Tables> _tables;
    QString _currentLocale = "en";
};
