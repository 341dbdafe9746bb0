/*
 * Tracks the content files by state and turns their texts into objects in Resources. Whoever loads
 * a file reports the outcome by file name; a success is decrypted if need be and deserialized at
 * once. CurrentState sums up the items, and ClearStates prepares them for another round.
 */
#include "foundation/content/ResourceStorage.h"

#include "engine/Log.h"
#include "foundation/crypto/FernetClient.h"

#include <algorithm>

// "words" becomes "words.bin" or "words.json". Outcomes are matched by Filename, while the object
// is stored under Name.
ResourceStorage::DataItem::DataItem(const QString& name, bool isEncrypted,
                                    std::shared_ptr<const IResourceDeserializer> deserializer)
    : Name(name)
    , Filename(name + (isEncrypted ? ".bin" : ".json"))
    , IsEncrypted(isEncrypted)
    , Deserializer(std::move(deserializer))
{
}

ResourceStorage::ResourceStorage(std::vector<DataItem> items)
    : _items(std::move(items))
{
}

void ResourceStorage::SetSuccessState(const QString& fileName, const QByteArray& json)
{
    for (DataItem& item : _items) {
        if (item.Filename != fileName)
            continue;
        item.Json = item.IsEncrypted ? FernetClient::Decrypt(json) : json;
        ProcessDataItem(item);
    }
}

void ResourceStorage::SetFailedState(const QString& fileName)
{
    for (DataItem& item : _items) {
        if (item.Filename == fileName)
            item.State = DataItemState::Failed;
    }
}

void ResourceStorage::ProcessDataItem(DataItem& item)
{
    if (!item.Deserializer) {
        Log::Error("Deserializer not assigned for resource: " + item.Name);
        item.State = DataItemState::Failed;
        return;
    }
    item.Deserializer->Deserialize(item.Json, Resources, item.Name);
    // Reached only if Deserialize did not raise; an error goes on to the caller of SetSuccessState
    // and leaves the state as it was.
    item.State = DataItemState::Success;
}

// Objects already in Resources stay readable until new data replaces them.
void ResourceStorage::ClearStates()
{
    for (DataItem& item : _items) {
        item.State = DataItemState::Pending;
        item.Json.clear();
    }
}

ResourceStorage::DataItemState ResourceStorage::CurrentState() const
{
    // The order matters: a failure shows only once nothing is pending. An empty list counts as
    // success.
    for (const DataItemState state : {DataItemState::Pending, DataItemState::Failed}) {
        if (std::ranges::find(_items, state, &DataItem::State) != _items.end())
            return state;
    }
    return DataItemState::Success;
}

void ResourceStorage::ForEach(const std::function<void(DataItem&)>& action)
{
    std::ranges::for_each(_items, action);
}
