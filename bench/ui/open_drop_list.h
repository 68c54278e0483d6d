#pragma once
// The user's click on a closed drop-down box under the Qt presenter, as the list benchmarks time it: a
// press and release at the arrow, then the list that opened painted. Answers the list, or null when
// none opened.

#include "platform/qt/presenter.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

inline QWidget* ClickOpenDropList(hv::qt::Presenter& presenter, QWidget& field) {
    const QPointF at(field.width() - 5, 5);
    QMouseEvent press(QEvent::MouseButtonPress, at, field.mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(&field, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, field.mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(&field, &release);
    QWidget* list = presenter.DropDownList();
    if (list)
        list->repaint();
    return list;
}
