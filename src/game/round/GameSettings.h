// The saved game settings. They are read and written at the moment of use; nothing is kept here.
#pragma once

#include "engine/storage/Preferences.h"
#include "game/round/Constants.h"

class GameSettings {
public:
    enum class GameMode { Default = 0, Halloween = 1 };

    bool HasKey(const QString& key) const { return Saved().HasKey(key); }

    int GetIntSetting(const QString& key) const { return Saved().GetInt(key); }
    void SetIntSetting(const QString& key, int value) { Saved().SetInt(key, value); }
    bool GetBoolSetting(const QString& key) const { return GetIntSetting(key) == 1; }
    void SetBoolSetting(const QString& key, bool value) { SetIntSetting(key, value ? 1 : 0); }
    float GetFloatSetting(const QString& key, float fallback = 0) const { return Saved().GetFloat(key, fallback); }
    void SetFloatSetting(const QString& key, float value) { Saved().SetFloat(key, value); }
    QString GetStringSetting(const QString& key) const { return Saved().GetString(key); }
    void SetStringSetting(const QString& key, const QString& value) { Saved().SetString(key, value); }

    GameMode CurrentGameMode() const { return GameMode(GetIntSetting(Constants::Settings::LastSavedMode)); }

protected:
    // Writes the default of every setting that is absent.
    void LoadSettings();
    QString GameModeName() const;

private:
    static Preferences& Saved() { return *Preferences::Instance(); }
};
