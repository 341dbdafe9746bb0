// Pages side by side, of which one is current. A QML face slides them and turns swipes into GoToPage.
#pragma once

#include "engine/Log.h"

#include <QQuickItem>

class ScrollSnapView : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int pageCount MEMBER _pageCount NOTIFY pageCountChanged REQUIRED)
    Q_PROPERTY(int currentPage READ CurrentPage NOTIFY pageChanged)

public:
    int CurrentPage() const { return _currentPage; }

    // A page that does not exist is ignored.
    Q_INVOKABLE void GoToPage(int page)
    {
        if (page >= 0 && page < _pageCount && std::exchange(_currentPage, page) != page)
            Guarded([this] { emit pageChanged(); });
    }

    void GoToNextPage() { GoToPage(_currentPage + 1); }

signals:
    void pageCountChanged();
    void pageChanged();

private:
    int _pageCount = 0;
    int _currentPage = 0;
};
