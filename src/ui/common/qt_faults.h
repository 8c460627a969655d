#pragma once

#include <QtGlobal>

// Every fault of Qt the program works around, and where. Each workaround is small, names its
// fault in a comment, and was checked on Qt 6.4.2 (Debian 12). Those that only check or complete
// what Qt does stay on for any Qt, as they do no harm where Qt is right; one that would hide a
// report a later Qt may no longer send twice is limited to the versions checked
// (qtFaultsChecked). A build with a newer Qt says so once, from reader_gate.cpp, so that each can
// be tried without its workaround and removed.
//
// The AT-SPI adaptor (ReaderGate, ui/common/reader_gate.cpp):
//  - a table cell, row or column outside the table crashes it;
//  - an inserted text is resized to the length the caller gives, 2^31 - 1 included;
//  - Properties.GetAll reads a second argument and crashes; a Set of anything but a value and
//    Text.GetBoundedRanges are never answered;
//  - a text range from INT_MIN is walked offset by offset;
//  - a value set on the hidden scroll bar of an editor crashes;
//  - places are given and taken in logical pixels (ui/common/reader_places.*).
// The bridge:
//  - leaves out the "visible" state on show and hide (ui/common/reader_state.*);
//  - tells a frame's activation twice; QWidget::clearFocus() reports the widget losing the focus
//    as focused (ReaderUpdates, ui/common/reader_updates.cpp).
// Widgets:
//  - the text interface's answers at, before and after an offset loop forever at the end of some
//    texts (ui/main/text_boundaries.*);
//  - QWidgetTextControl::insertFromMimeData() reads the first format of any data
//    (ui/main/box_editor.cpp);
//  - below one device pixel to a logical one, parts of a window stay blank (app/screen_fit.cpp).
// Painting:
//  - the raster engine hands every blend of more than 95 lines to a pool of threads and waits
//    for them, which costs the waiting thread more than the blend on a machine with two cores:
//    the charts draw their grid opaque and their bars unsmoothed (ui/windows/chart_frame.h).
// The newest Qt these faults were checked on; a macro, since the build note needs it in #if.
#define KS_QT_FAULTS_CHECKED_ON QT_VERSION_CHECK(6, 4, 2)

namespace ks::ui {

inline constexpr bool qtFaultsChecked = QT_VERSION <= KS_QT_FAULTS_CHECKED_ON;

}  // namespace ks::ui
