// Turn the text of a content file into the object that the content store keeps. The text "null" stores nothing, and
// one that does not fit raises.
#pragma once

#include "engine/Json.h"
#include "engine/storage/Resources.h"
#include "foundation/content/InvalidDataError.h"
#include "foundation/content/ResourceData.h"
#include "foundation/content/StringTable.h"

class IResourceDeserializer {
public:
    virtual ~IResourceDeserializer() = default;

    virtual void Deserialize(const QByteArray& json, ResourceData& resourceData, const QString& name) const = 0;
};

// An array of records becomes a std::vector<Record>.
template <class Record>
class GenericDeserializer : public IResourceDeserializer {
public:
    void Deserialize(const QByteArray& json, ResourceData& resourceData, const QString& name) const override
    {
        const Json rows = ParseJson(json);
        if (rows.is_null())
            return;
        if (!rows.is_array())
            throw JsonError("Expected a JSON array of records.");

        std::vector<Record> records;
        records.reserve(rows.size());
        for (const Json& row : rows) {
            if (row.is_null())
                throw InvalidDataError("Null local content row.");
            records.push_back(row.get<Record>());
        }
        resourceData.AddData(name, std::move(records));
    }
};

// A flat object of texts becomes a StringTable. A key whose text is null is left out.
class LocalizationDeserializer : public IResourceDeserializer {
public:
    void Deserialize(const QByteArray& json, ResourceData& resourceData, const QString& name) const override;
};

// What the deserializer makes of the built-in content file of that name. None when the app carries no such file or
// nothing is made of it; raises as the deserializer does.
template <class T>
std::optional<T> DeserializeBuiltIn(const QString& name, const IResourceDeserializer& deserializer)
{
    const std::optional<QByteArray> text = Resources::Instance()->LoadUtf8("content/" + name);
    if (!text)
        return std::nullopt;
    ResourceData made;
    deserializer.Deserialize(*text, made, name);
    T* content = made.GetData<T>(name);
    return content ? std::optional(std::move(*content)) : std::nullopt;
}
