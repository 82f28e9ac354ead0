#pragma once

#include <QApplication>
#include <QWheelEvent>
#include <QWidget>

namespace TestSupport {

// Turns the mouse wheel one notch down (towards the user) over the middle of the widget.
inline void WheelDown(QWidget* widget) {
    const QPointF middle = QRectF(widget->rect()).center();
    QWheelEvent wheel(middle, widget->mapToGlobal(middle), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &wheel);
}

} // namespace TestSupport
