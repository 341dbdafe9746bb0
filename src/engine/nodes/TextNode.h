// Text in the scene. The nodes hold what code sets; a QML face draws it.
#pragma once

#include <QColor>
#include <QQuickItem>

class PlainTextNode : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ Text WRITE SetText NOTIFY textChanged)
    Q_PROPERTY(QColor color READ Color WRITE SetColor NOTIFY colorChanged)
    // Lets a face put off its work until the text is about to be seen.
    Q_PROPERTY(bool hasBeenShown MEMBER _hasBeenShown NOTIFY firstShown)

public:
    PlainTextNode()
    {
        connect(this, &QQuickItem::visibleChanged, this, &QQuickItem::polish);
        polish();
    }

    const QString& Text() const { return _text; }
    void SetText(const QString& text)
    {
        if (std::exchange(_text, text) != text)
            emit textChanged();
    }

    QColor Color() const { return _color; }
    void SetColor(const QColor& color)
    {
        if (std::exchange(_color, color) != color)
            emit colorChanged();
    }

signals:
    void textChanged();
    void colorChanged();
    void firstShown();

private:
    void updatePolish() override
    {
        if (isVisible() && !std::exchange(_hasBeenShown, true))
            emit firstShown();
    }

    bool _hasBeenShown = false;
    QString _text;
    QColor _color;
};

// A text node that also knows its writing direction.
class TextNode : public PlainTextNode {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool rightToLeft READ IsRightToLeft WRITE SetRightToLeft NOTIFY rightToLeftChanged)

public:
    bool IsRightToLeft() const { return _rightToLeft; }
    void SetRightToLeft(bool rightToLeft)
    {
        if (std::exchange(_rightToLeft, rightToLeft) != rightToLeft)
            emit rightToLeftChanged();
    }

signals:
    void rightToLeftChanged();

private:
    bool _rightToLeft = false;
};
