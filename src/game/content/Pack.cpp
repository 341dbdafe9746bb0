/*
 * Answers for packs and locations from their content records and keeps the two levels of check
 * marks in step. A mark set on a location makes its pack recount, while a mark set on a pack is
 * written straight into its locations. The all-locations pack takes its figures from the whole
 * catalog through Game(), so it needs a controller in the scene.
 */
#include "game/content/Pack.h"

#include "foundation/util/ImageUtils.h"
#include "game/round/MainController.h"
#include "ui/localization/Translate.h"

namespace {

constexpr int StatusNew = 1;
constexpr int StatusUpdated = 2;

} // namespace

std::optional<Sprite> LazyImage::Get(const QString& name) const
{
    if (!_found)
        _found = ImageUtils::LoadImage(name);
    return _found;
}

PackLocation::PackLocation(Pack& pack, const Item& item)
    : pack(&pack)
    , _item(&item)
{
}

QString PackLocation::name() const
{
    return Translate(_item->Data->name);
}

QStringList PackLocation::roles() const
{
    QStringList names;
    for (const Role& role : _item->Roles)
        names.append(Translate(role.Data->name));
    return names;
}

void PackLocation::SetChecked(bool value)
{
    isChecked = value;
    pack->UpdateOnCheckPackLocation();
}

Pack::Pack(const Category& category)
    : productInfo{category.PackProduct ? category.PackProduct->productId : QString()}
    , _category(category)
{
    // Locations point back to this pack, so its address must not change while they exist.
    for (const Item& item : category.Items)
        _locations.push_back(item.ConvertToLocation(*this));
    std::ranges::stable_sort(_locations, {}, &PackLocation::Order);
}

QString Pack::name() const
{
    return Translate(_category.Data->name);
}

bool Pack::isNew() const
{
    return _category.Data->updateStatus == StatusNew;
}

bool Pack::isUpdated() const
{
    return _category.Data->updateStatus == StatusUpdated;
}

int Pack::CountOfLocations() const
{
    return static_cast<int>(IsAllLocationsPack() ? Game().Locations().size() : _locations.size());
}

int Pack::GetSelectedPackLocationsNumber() const
{
    if (!IsAllLocationsPack() || !isChecked)
        return CountChecked();

    // The all-locations pack itself adds 0: with 3 and 4 checked in two other packs, the result is
    // 7.
    int count = 0;
    for (const Pack* other : Game().packs())
        count += other->IsAllLocationsPack() ? 0 : other->CountChecked();
    return count;
}

void Pack::SetChecked(bool value)
{
    isChecked = value;
    // Writing the field directly avoids a recount of the pack for each location.
    for (PackLocation& location : _locations)
        location.isChecked = value;
}

int Pack::CountChecked() const
{
    return static_cast<int>(std::ranges::count_if(_locations, &PackLocation::isChecked));
}

QString Question::name() const
{
    return Translate(_question->name);
}
