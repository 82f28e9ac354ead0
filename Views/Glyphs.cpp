#include "Views/Glyphs.h"

#include "ViewModels/MainPageViewModel.h"

#include <QHash>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QString>

#include <functional>

namespace Views {

namespace {

// Draws on a 24 by 24 grid, scaled to whatever size is asked for. Drawn in code rather than loaded from
// image files, which would cost the start-up an image plugin and its library.
class DrawnIcon final : public QIconEngine {
public:
    using Drawing = std::function<void(QPainter&)>;
    explicit DrawnIcon(Drawing drawing) : drawing_(std::move(drawing)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) override {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->translate(rect.topLeft());
        painter->scale(rect.width() / 24.0, rect.height() / 24.0);
        painter->setPen(QPen(ink, 1.7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter->setBrush(Qt::NoBrush);
        drawing_(*painter);
        painter->restore();
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        QPixmap image(size);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        paint(&painter, QRect(QPoint(0, 0), size), mode, state);
        return image;
    }
    [[nodiscard]] QIconEngine* clone() const override { return new DrawnIcon(drawing_); }

    static inline const QColor ink{0x2b, 0x3a, 0x4a};

private:
    Drawing drawing_;
};

QPainterPath polyline(std::initializer_list<QPointF> points) {
    QPainterPath path;
    path.addPolygon(QPolygonF(points));
    return path;
}

void home(QPainter& p) {
    p.drawPath(polyline({{3.5, 11}, {12, 3.8}, {20.5, 11}}));
    p.drawPath(polyline({{5.8, 9.2}, {5.8, 20}, {18.2, 20}, {18.2, 9.2}}));
    p.drawPath(polyline({{10, 20}, {10, 14.2}, {14, 14.2}, {14, 20}}));
}

void gear(QPainter& p) {
    p.drawEllipse(QPointF(12, 12), 6.4, 6.4);
    p.drawEllipse(QPointF(12, 12), 2.4, 2.4);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(DrawnIcon::ink);
    p.translate(12, 12);
    for (int tooth = 0; tooth < 8; ++tooth) {
        p.drawRoundedRect(QRectF(-1.7, -9.9, 3.4, 3.6), 0.6, 0.6);
        p.rotate(45);
    }
    p.restore();
}

void bag(QPainter& p) {
    QPainterPath body = polyline({{5, 8}, {19, 8}, {18.2, 20.2}, {5.8, 20.2}});
    body.closeSubpath();
    p.drawPath(body);
    QPainterPath handle;
    handle.moveTo(8.8, 10.5);
    handle.lineTo(8.8, 6.8);
    handle.arcTo(QRectF(8.8, 3.6, 6.4, 6.4), 180, -180);
    handle.lineTo(15.2, 10.5);
    p.drawPath(handle);
}

void sparkle(QPainter& p, QPointF centre, double radius) {
    const double waist = radius * 0.35;
    QPainterPath star = polyline({{centre.x(), centre.y() - radius},
                                  {centre.x() + waist, centre.y() - waist},
                                  {centre.x() + radius, centre.y()},
                                  {centre.x() + waist, centre.y() + waist},
                                  {centre.x(), centre.y() + radius},
                                  {centre.x() - waist, centre.y() + waist},
                                  {centre.x() - radius, centre.y()},
                                  {centre.x() - waist, centre.y() - waist}});
    star.closeSubpath();
    p.fillPath(star, DrawnIcon::ink);
}

void wand(QPainter& p) {
    p.drawLine(QPointF(4, 20), QPointF(14.5, 9.5));
    p.drawLine(QPointF(13, 8), QPointF(16, 11));
    sparkle(p, {18, 6}, 3.5);
    sparkle(p, {9, 5}, 2);
    sparkle(p, {19.5, 15}, 2);
}

void bars(QPainter& p) {
    for (const double y : {6.5, 12.0, 17.5})
        p.drawLine(QPointF(4, y), QPointF(20, y));
}

QIcon drawn(DrawnIcon::Drawing drawing) {
    return QIcon(new DrawnIcon(std::move(drawing)));
}

} // namespace

QIcon GlyphIcon(const Text& glyph) {
    static const QHash<QString, QIcon> icons = {
        {QString(QChar(MainPageViewModel::StartGlyph)), drawn(home)},
        {QString(QChar(MainPageViewModel::SettingsGlyph)), drawn(gear)},
        {QString(QChar(MainPageViewModel::StoreGlyph)), drawn(bag)},
        {QString(QChar(MainPageViewModel::WizardGlyph)), drawn(wand)},
    };
    return glyph ? icons.value(QString::fromStdString(*glyph)) : QIcon();
}

QIcon HamburgerIcon() {
    return drawn(bars);
}

} // namespace Views
