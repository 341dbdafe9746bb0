// Loads built-in resources by path, without extension. A path never reaches outside the assets, whoever supplies it.
#pragma once

#include "engine/Json.h"
#include "engine/Singleton.h"
#include "engine/audio/AudioClip.h"
#include "engine/nodes/Sprite.h"

#include <QStringList>

#include <any>
#include <map>
#include <typeindex>

class Resources : public Singleton<Resources> {
public:
    // Files in these folders take the place of built-in assets of the same path; the first folder wins.
    explicit Resources(const QStringList& overrideFolders);

    std::optional<QByteArray> LoadUtf8(const QString& path) const;
    std::optional<QString> LoadText(const QString& path) const;
    std::optional<Sprite> LoadSprite(const QString& path) const;
    std::optional<AudioClip> LoadAudio(const QString& path) const;

    // A JSON resource, such as a settings asset, read as a T. Raises when it exists but is not one.
    template <class T>
    std::optional<T> Load(const QString& path) const
    {
        const std::optional<QByteArray> text = LoadUtf8(path);
        return text ? std::optional<T>(ParseJson(*text).get<T>()) : std::nullopt;
    }

    // The place where the one asset of type T is kept for the run. It starts empty.
    template <class T>
    std::optional<T>& Kept()
    {
        return std::any_cast<std::optional<T>&>(_kept.try_emplace(typeid(T), std::optional<T>()).first->second);
    }

private:
    std::optional<QString> Find(const QString& path, std::initializer_list<const char*> extensions) const;

    QStringList _folders;
    std::map<std::type_index, std::any> _kept;
};
