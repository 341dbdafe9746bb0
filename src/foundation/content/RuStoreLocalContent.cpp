/*
 * Turns a stored or downloaded payload into usable content and back. Create checks the envelope,
 * then the configuration, then gives each text to a new ResourceStorage through Fill, and raises
 * at the first failure. Read runs the same path on a file but turns an error into a logged warning
 * and no result. Save writes the still-encoded texts kept in Data, so a saved file passes through
 * the same checks when it is read again.
 */
#include "foundation/content/RuStoreLocalContent.h"

#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Files.h"

#include <QUrl>

namespace {

using Payload = RuStoreLocalContent::Payload;

QByteArray Utf8Of(const Json& text)
{
    // A null value gives an empty text, while a value that is neither null nor a string raises,
    // which Read treats as a rejection.
    return text.is_null() ? QByteArray() : QByteArray::fromStdString(text.get_ref<const std::string&>());
}

std::optional<Payload> ParsePayload(const QByteArray& text)
{
    const Json json = ParseJson(text);
    if (json.is_null())
        return std::nullopt;

    Payload payload;
    ReadMember(json, "schema", payload.schema);
    payload.config = Utf8Of(json.value("config", Json()));
    // Without an object here, `resources` stays unset, and Create refuses that as a bad envelope.
    // An empty object is set but holds no texts.
    if (const auto files = json.find("resources"); files != json.end() && files->is_object()) {
        payload.resources.emplace();
        for (const auto& file : files->items())
            payload.resources->insert(QString::fromStdString(file.key()), Utf8Of(file.value()));
    }
    return payload;
}

bool HasRequiredSections(const AppConfig& config)
{
    return config.censorship && config.multiplayer && config.ratePopup && config.news;
}

// The record type is the game's, so the rows are looked at as JSON.
void CheckCategories(const Json& rows)
{
    if (!rows.is_array())
        return;
    if (rows.empty())
        throw InvalidDataError("Empty local category list.");
    for (const Json& row : rows) {
        QString localId;
        ReadMember(row, "local_id", localId);
        if (localId.trimmed().isEmpty())
            throw InvalidDataError("Missing category identity.");
    }
}

void Fill(ResourceStorage& storage, const RuStoreLocalContent::FileTexts& texts)
{
    storage.ClearStates();
    storage.ForEach([&](const ResourceStorage::DataItem& item) {
        // A file that is absent from the texts yields an empty array, so missing and empty files
        // are refused alike.
        const QByteArray text = texts.value(item.Filename);
        if (text.isEmpty())
            throw InvalidDataError("Incomplete local content.");
        storage.SetSuccessState(item.Filename, text);
        if (!storage.Resources.Contains(item.Name))
            throw InvalidDataError("Invalid local content resource.");
        // This has to follow SetSuccessState, which puts the decrypted text in item.Json; the text
        // in `texts` may still be a token.
        if (item.Name == "category")
            CheckCategories(ParseJson(item.Json));
    });
}

} // namespace

QString RuStoreLocalContent::CachePath()
{
    return DataFolder::Instance()->Path("googleplay-content-snapshot-v1.json");
}

RuStoreLocalContent RuStoreLocalContent::Create(std::optional<Payload> payload, const Definitions& definitions,
                                                const ConfigParser& parse, int minimumVersion)
{
    if (!payload || payload->schema != Payload::CurrentSchema || !payload->resources)
        throw InvalidDataError("Invalid local content envelope.");

    std::optional<AppConfig> config = parse(payload->config);
    // An equal version is good enough: with a minimum of 12, version 12 passes and 11 is refused.
    if (!config || config->latestContentVersion < minimumVersion || !HasRequiredSections(*config)
        || !HasSecureContentUrl(*config))
        throw InvalidDataError("Invalid local content configuration.");

    RuStoreLocalContent content;
    content.Config = std::move(*config);
    content.Storage = std::make_shared<ResourceStorage>(definitions);
    content.Data = std::move(*payload);
    Fill(*content.Storage, *content.Data.resources);
    // With no items nothing is pending or failed, so an empty list needs a test of its own.
    if (definitions.empty() || content.Storage->CurrentState() != ResourceStorage::DataItemState::Success)
        throw InvalidDataError("Local content is not ready.");
    return content;
}

std::optional<RuStoreLocalContent> RuStoreLocalContent::Read(const QString& path, const Definitions& definitions,
                                                             const ConfigParser& parse, int minimumVersion)
{
    if (!Files::Exists(path))
        return std::nullopt;
    try {
        return Create(ParsePayload(Files::Read(path)), definitions, parse, minimumVersion);
    } catch (const std::exception& error) {
        LogRejection("local_snapshot_rejected", error);
        return std::nullopt;
    }
}

void RuStoreLocalContent::Save(const QString& path) const
{
    Json json = {{"schema", Data.schema}, {"config", Data.config.toStdString()}, {"resources", Json::object()}};
    // Goes by the declared items, so texts for undeclared file names are not saved.
    Storage->ForEach([&](const ResourceStorage::DataItem& item) {
        json["resources"][item.Filename.toStdString()] = Data.resources->value(item.Filename).toStdString();
    });

    // The text is written beside the target and then moved, so a write that breaks off does not
    // leave a half-written file at `path`.
    const QString pending = path + ".pending";
    Files::Write(pending, QByteArray::fromStdString(json.dump()));
    Files::Move(pending, path);
}

bool RuStoreLocalContent::HasSecureContentUrl(const AppConfig& config)
{
    const QUrl url(config.contentUrl);
    return url.isValid() && url.scheme() == "https" && !url.host().isEmpty();
}

void RuStoreLocalContent::LogRejection(const QString& event, const std::exception& error)
{
    Log::Warning(Format("{0} {1} type={2}", LogPrefix, event, TypeName(typeid(error))));
}
