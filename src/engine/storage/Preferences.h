// Saved key-value preferences. A value that is absent or of another kind reads as the default.
#pragma once

#include "engine/Singleton.h"

#include <QSettings>

class Preferences : public Singleton<Preferences> {
public:
    Preferences();

    bool HasKey(const QString& key) const { return _file.contains(key); }

    int GetInt(const QString& key, int defaultValue = 0) const;
    float GetFloat(const QString& key, float defaultValue = 0) const;
    QString GetString(const QString& key, const QString& defaultValue = {}) const;

    void SetInt(const QString& key, int value) { SetString(key, QString::number(value)); }
    void SetFloat(const QString& key, float value) { SetString(key, QString::number(value)); }
    void SetString(const QString& key, const QString& value);

private:
    QSettings _file;
};
