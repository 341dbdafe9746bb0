// The declared content files, how far each has got, and the objects made from them.
#pragma once

#include "foundation/content/Deserializers.h"

#include <functional>
#include <memory>

class ResourceStorage {
public:
    enum class DataItemState { Pending = 0, Success = 1, Failed = 2 };

    struct DataItem {
        DataItem(const QString& name, bool isEncrypted, std::shared_ptr<const IResourceDeserializer> deserializer);

        QString Name;
        QString Filename;
        bool IsEncrypted;
        // The text last given to the item, decrypted, in UTF-8.
        QByteArray Json;
        DataItemState State = DataItemState::Pending;
        std::shared_ptr<const IResourceDeserializer> Deserializer;
    };

    explicit ResourceStorage(std::vector<DataItem> items = {});

    // Gives the text to every item of that file name. Raises when it cannot be decrypted or deserialized.
    void SetSuccessState(const QString& fileName, const QByteArray& json);
    void SetFailedState(const QString& fileName);
    void ProcessDataItem(DataItem& item);
    void ClearStates();

    // Pending while any item is, else Failed if any item is.
    DataItemState CurrentState() const;
    void ForEach(const std::function<void(DataItem&)>& action);

    ResourceData Resources;

private:
    std::vector<DataItem> _items;
};
