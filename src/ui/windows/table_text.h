#pragma once

#include <QString>

class QTableWidget;

namespace ks::ui {

// A table as tab-separated text, its headings first, a line per row: what Ctrl+C copies, ready
// for a spreadsheet.
QString tableText(const QTableWidget& table);

// Ctrl+C on the table copies it whole as that text.
void copyWithCtrlC(QTableWidget& table);

}  // namespace ks::ui
