// Lays pictures out on one PNG, drawn by the renderer that the game uses, for judging them side by side.

#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <algorithm>
#include <cstdio>

namespace {

constexpr int Columns = 4;
constexpr QSize Cell(400, 300);
constexpr int Gap = 12;
constexpr int CaptionHeight = 24;

} // namespace

int main(int argc, char* argv[])
{
    // Must precede the application object, whose constructor picks the platform plugin; offscreen
    // lets the tool run without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    const QStringList files = QGuiApplication::arguments().mid(2);
    if (files.isEmpty()) {
        std::fputs("usage: contact-sheet SHEET.png PICTURE.svg...\n", stderr);
        return 2;
    }

    const int count = static_cast<int>(files.size());
    const QSize pitch = Cell + QSize(Gap, Gap + CaptionHeight);
    // Rounds up, so 5 pictures take (5 + 3) / 4 = 2 rows.
    const int rows = (count + Columns - 1) / Columns;
    // Fewer than four pictures narrow the sheet: two give 2 * 412 + 12 = 836 pixels.
    QImage sheet(std::min(count, Columns) * pitch.width() + Gap, rows * pitch.height() + Gap, QImage::Format_RGB32);
    sheet.fill(QColor(0x141b3c));

    QPainter painter(&sheet);
    bool allValid = true;
    for (int i = 0; i < count; ++i) {
        const QPoint corner(Gap + i % Columns * pitch.width(), Gap + i / Columns * pitch.height());
        QSvgRenderer picture(files[i]);
        // A picture that fails to load doesn't stop the loop; its caption is still drawn and the
        // exit code becomes 1.
        allValid = allValid && picture.isValid();
        // Fits the cell without distortion, from its top left corner: an 800x800 picture becomes
        // 300x300.
        const QRect box(corner, picture.defaultSize().scaled(Cell, Qt::KeepAspectRatio));
        painter.setClipRect(box);
        picture.render(&painter, box);
        // The caption lies below the box, so the clip would hide it.
        painter.setClipping(false);
        painter.setPen(Qt::white);
        painter.drawText(corner + QPoint(0, Cell.height() + CaptionHeight - 6), QFileInfo(files[i]).baseName());
    }
    // Saving comes first in the condition, so the sheet is written even when a picture was
    // invalid.
    return sheet.save(QGuiApplication::arguments().at(1)) && allValid ? 0 : 1;
}
