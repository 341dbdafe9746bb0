// The content as players meet it: packs and their locations, each with a check mark, and questions. Names are
// translated when they are read, so they follow the language.
#pragma once

#include "engine/nodes/Sprite.h"
#include "game/content/CategoryStorage.h"

#include <QStringList>

struct ProductInfo {
    // Empty for a pack without a product.
    QString id;
};

// A built-in picture that is looked up until it has been found.
class LazyImage {
public:
    std::optional<Sprite> Get(const QString& name) const;

private:
    mutable std::optional<Sprite> _found;
};

class PackLocation {
public:
    PackLocation(Pack& pack, const Item& item);

    QString name() const;
    std::optional<Sprite> image() const { return _image.Get(_item->Data->image); }
    std::optional<Sprite> thumbnail() const { return _thumbnail.Get(_item->Data->thumbnail); }
    QStringList roles() const;
    int ID() const { return _item->Data->id; }
    int Order() const { return _item->Data->order; }
    const QString& Audio() const { return _item->Data->audio; }

    // Its pack's check mark follows.
    void SetChecked(bool value);

    Pack* pack;
    bool isChecked = false;

private:
    const Item* _item;
    LazyImage _image;
    LazyImage _thumbnail;
};

class Pack {
public:
    explicit Pack(const Category& category);
    Q_DISABLE_COPY_MOVE(Pack)

    QString name() const;
    std::optional<Sprite> image() const { return _image.Get(_category.Data->image); }
    bool isNew() const;
    bool isUpdated() const;
    int Order() const { return _category.Data->order; }
    // The pack that stands for all the others.
    bool IsAllLocationsPack() const { return productInfo.id == "all_locations_2"; }

    std::span<PackLocation> locations() { return _locations; }
    // The all-locations pack counts over every pack in these two.
    int CountOfLocations() const;
    int GetSelectedPackLocationsNumber() const;

    // Its locations' check marks follow.
    void SetChecked(bool value);
    void UpdateOnCheckPackLocation() { isChecked = CountChecked() > 0; }

    const ProductInfo productInfo;
    bool isChecked = false;

private:
    int CountChecked() const;

    const Category& _category;
    std::vector<PackLocation> _locations;
    LazyImage _image;
};

class Question {
public:
    explicit Question(const QuestionData& question)
        : _question(&question)
    {
    }

    QString name() const;

private:
    const QuestionData* _question;
};
