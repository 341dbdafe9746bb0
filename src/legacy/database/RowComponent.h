// A scene component that stands for one row, which the scene chooses by name. C++ reads and writes the row through
// the same fields as its row class; the scene binds to `values`.
#pragma once

#include "engine/scene/SceneComponent.h"
#include "legacy/database/Row.h"

class RowComponent : public SceneComponent, public virtual Database::RowHolder {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QString row MEMBER _row NOTIFY rowChanged)
    // The row's texts, flags and resource paths by field name. They follow the database and its locale.
    Q_PROPERTY(QVariant values READ Values NOTIFY valuesChanged)

public:
    RowComponent();

    // Raises when no row is bound.
    Database::Row BoundRow() const final;

signals:
    void rowChanged();
    void valuesChanged();

private:
    void Awake() override;
    QVariantMap Values() const;

    QString _row;
};
