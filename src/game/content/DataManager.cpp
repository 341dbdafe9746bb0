/*
 * Brings the game's content from declaration to the home screen. Initialize declares the record
 * lists and the string tables and asks for a refresh. The event that ends the refresh leads to
 * OnFinishPreparingContent, which corrects the content, sets up the texts and builds the graph.
 * The corrections must come before the graph, because it points into the lists they change.
 */
#include "game/content/DataManager.h"

#include "foundation/content/ToolsDataManager.h"
#include "game/content/BundledPackContent.h"
#include "game/screens/UIManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/engagement/promotion/LocalOurAppsCatalog.h"
#include "ui/localization/LocalizationManager.h"

namespace {

using Name = DataManager::ResourceName;

// Each code completes a resource name, such as "localizations_es-MX", so its spelling must match
// the content's.
constexpr std::array Locales{"ru",    "en",    "fr",    "de",    "es",    "es-MX", "fa-IR", "pt",
                             "pt-PT", "nl",    "ko",    "tr-TR", "pl-PL", "th",    "th-TH", "ru-KZ",
                             "ru-KG", "id-ID", "uk-UA", "en-AE", "en-TH", "en-ZA", "ky-KG"};

template <class Deserializer>
ResourceStorage::DataItem Declare(const QString& name)
{
    return {name, false, std::make_shared<Deserializer>()};
}

// A list that the store does not have is an empty one.
template <class Record>
std::vector<Record>& ListOf(ResourceData& resources, const QString& name)
{
    if (!resources.GetData<std::vector<Record>>(name))
        resources.AddData(name, std::vector<Record>());
    // Looked up again so that the caller gets the list in the store, and changes made through it
    // last.
    return *resources.GetData<std::vector<Record>>(name);
}

} // namespace

void DataManager::Initialize()
{
    LocalOurAppsCatalog::Register();
    // Listening starts before the refresh, which can raise the finishing event before it returns.
    EventBus::StartListening(this);

    std::vector<ResourceStorage::DataItem> declarations{
        Declare<GenericDeserializer<CategoryData>>(Name::Category),
        Declare<GenericDeserializer<ItemData>>(Name::Item),
        Declare<GenericDeserializer<RoleData>>(Name::Role),
        Declare<GenericDeserializer<QuestionData>>(Name::Question),
        Declare<GenericDeserializer<Product>>(Name::Product),
    };
    for (const QString locale : Locales)
        declarations.push_back(Declare<LocalizationDeserializer>(Name::Localizations + locale));

    ToolsDataManager::Instance()->Initialize(std::move(declarations));
    ToolsDataManager::Instance()->RefreshData();
}

void DataManager::OnGameEvent(const GameEvent& event)
{
    if (event.EventName == ToolsDataManager::FinishPreparingContentEvent)
        OnFinishPreparingContent();
}

void DataManager::OnFinishPreparingContent()
{
    // Only the first event is acted on. A repeat would build the graph anew and move the screens
    // again.
    if (std::exchange(_contentShown, true))
        return;

    ResourceData& resources = *ToolsDataManager::Instance()->Resources();
    const PackRecords records{ListOf<CategoryData>(resources, Name::Category), ListOf<ItemData>(resources, Name::Item),
                              ListOf<RoleData>(resources, Name::Role), ListOf<Product>(resources, Name::Product)};
    QHash<QString, StringTable> tables = ToolsDataManager::Instance()->GetLocalizations();

    // Reading a built-in file again only to copy its texts or records onto themselves would slow every start.
    const auto isBuiltIn = [](const QString& name) { return ToolsDataManager::Instance()->IsBuiltIn(name); };
    QHash<QString, StringTable> downloaded = tables;
    // What remains are the tables that did not come with the app, the only ones whose texts can
    // differ from the built-in ones.
    downloaded.removeIf([&](const auto& table) { return isBuiltIn(Name::Localizations + table.key()); });
    if (std::ranges::all_of(std::array{Name::Category, Name::Item, Name::Role, Name::Product}, isBuiltIn)) {
        // With all four lists built in, copies of them serve as the built-in side and no file is
        // read. They are copies because Apply changes the active lists in place.
        auto categories = records.categories;
        auto items = records.items;
        auto roles = records.roles;
        auto products = records.products;
        BundledPackContent::Apply(records, downloaded, {categories, items, roles, products});
    } else {
        BundledPackContent::Apply(records, downloaded);
    }
    // Corrected tables overwrite those of the same locale, and the built-in ones left out above
    // stay as they were.
    tables.insert(downloaded);

    LocalizationManager* localization = LocalizationManager::Instance();
    // Comes before GetLanguage below, which reports the locale in the analytics event.
    localization->Init(std::move(tables), resources.GetData<std::vector<Censorship>>("censorship"));
    CategoryStorage.Init(records.categories, records.items, records.roles, records.products);

    AnalyticsManager::Instance()->LogEvent("content_ready", {{"locale", localization->GetLanguage()}});
    // Sent once texts and graph are ready, so listeners can use both, and before the move to the
    // home screen.
    EventBus::Trigger(Events::FinishPreparingContent);
    UIManager::Move(&UIManager::splash, &UIManager::home);
}
