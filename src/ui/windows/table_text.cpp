/*
 * Turns a QTableWidget into tab-separated text and puts that text on the clipboard for Ctrl+C and
 * for a context-menu entry. An event filter parented to the table takes the copy key before the
 * table's own handling. A widget-scoped action with the same shortcut gives the context menu an
 * entry that calls the filter's copy.
 */
#include "ui/windows/table_text.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QStringList>
#include <QTableWidget>

namespace ks::ui {

QString tableText(const QTableWidget& table) {
    QStringList lines;
    QStringList cells;
    for (int c = 0; c < table.columnCount(); ++c) {
        const QTableWidgetItem* heading = table.horizontalHeaderItem(c);
        // A missing heading still gives an empty cell, so the columns stay in line. Simplifying
        // joins a heading written over several lines into one line of the text.
        cells << (heading ? heading->text().simplified() : QString());
    }
    lines << cells.join(QLatin1Char('\t'));
    for (int r = 0; r < table.rowCount(); ++r) {
        cells.clear();
        for (int c = 0; c < table.columnCount(); ++c) {
            const QTableWidgetItem* item = table.item(r, c);
            cells << (item ? item->text() : QString());
        }
        lines << cells.join(QLatin1Char('\t'));
    }
    // The last row is ended by a newline too: two columns "A", "B" with one row "x", "y" give
    // "A\tB\nx\ty\n".
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

namespace {

// The item views copy only the current cell on Ctrl+C; this takes the key first.
class WholeTableCopy final : public QObject {
  public:
    // Parented to the table, so it is deleted with it.
    explicit WholeTableCopy(QTableWidget& table) : QObject(&table), table_(table) {}

    void copy() const { QApplication::clipboard()->setText(tableText(table_)); }

  protected:
    // ShortcutOverride is accepted so the key comes back as a KeyPress instead of firing a
    // shortcut, including the action below. Only the KeyPress copies, so one press copies once.
    // Returning true keeps the table's own current-cell copy from running.
    bool eventFilter(QObject*, QEvent* event) override {
        const bool key =
            event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride;
        if (!key || !static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) return false;
        event->accept();
        if (event->type() == QEvent::KeyPress) copy();
        return true;
    }

  private:
    QTableWidget& table_;
};

}  // namespace

void copyWithCtrlC(QTableWidget& table) {
    auto* filter = new WholeTableCopy(table);
    table.installEventFilter(filter);
    // The same from the context menu, which names the key.
    auto* copy = new QAction(QStringLiteral("Tabelle kopieren"), &table);
    copy->setShortcut(QKeySequence::Copy);
    copy->setShortcutContext(Qt::WidgetShortcut);
    copy->setShortcutVisibleInContextMenu(true);
    // The filter is the context object, so the connection ends when the filter is deleted.
    QObject::connect(copy, &QAction::triggered, filter, [filter] { filter->copy(); });
    table.addAction(copy);
    // The context menu then lists the table's actions, and this one is among them.
    table.setContextMenuPolicy(Qt::ActionsContextMenu);
}

}  // namespace ks::ui
