// Text in the scene. The nodes hold what code sets; a QML face draws it.
#pragma once

#include <QColor>
#include <QQuickItem>

class PlainTextNode : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ Text WRITE SetText NOTIFY textChanged)
    Q_PROPERTY(QColor color READ Color WRITE SetColor NOTIFY colorChanged)

public:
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

private:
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
