#pragma once

#include <QString>
#include <QWidget>
#include <string_view>

#include "game/control_table.h"

namespace ks::ui {

inline QString qstr(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// The object name by which the control is found.
inline QString nameOf(Id control) {
    return qstr(objectName(control));
}

// Names a widget after the game's control it shows: the object name that finds it and the name a
// screen reader speaks.
inline void nameAfter(QWidget& widget, Id control) {
    widget.setObjectName(nameOf(control));
    widget.setAccessibleName(qstr(accessibleName(control)));
}

}  // namespace ks::ui
