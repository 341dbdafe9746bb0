// Small records that outlive a run, one save file each. It needs no manager in the scene.
#pragma once

#include "engine/scene/SceneComponent.h"
#include "engine/storage/SaveService.h"

class SaveLoadManager : public SceneComponent, public PersistentSingleton<SaveLoadManager> {
    Q_OBJECT
    QML_ELEMENT

public:
    template <class T>
    static void Save(const T& saveObject, const QString& fileName)
    {
        SaveService::Instance()->Save(Json(saveObject), fileName, FolderName);
    }

    // None when nothing was saved under that name. Raises when the file does not hold a T.
    template <class T>
    static std::optional<T> Load(const QString& fileName)
    {
        const std::optional<Json> saved = SaveService::Instance()->Load(fileName, FolderName);
        return saved && !saved->is_null() ? std::make_optional(saved->get<T>()) : std::nullopt;
    }

private:
    static constexpr const char* FolderName = "Saves";
};
