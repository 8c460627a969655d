/*
 * Builds the ticket panel: for each tip row a bold label and a line beneath it, both taking their
 * place from the row number, then one centred text box for each cell of the ticket grid.
 */
#include "game/control_id.h"
#include "ticket/ticket.h"
#include "ui/main/controls.h"
#include "ui/main/panels.h"
#include "ui/main/ticket_panel_layout.h"

namespace ks::ui {

using namespace layout::ticket_panel;

void buildTicketPanel(QWidget& panel, GameView& view) {
    for (int row = 1; row <= ks::kRows; ++row) {
        // Row 1 gets label index kRows - 1 and the last row index 0.
        const int index = ks::kRows - row;  // the labels count from the bottom
        TwipsBox box = kRowLabels.at(row - 1);
        if (row == 1) box.height = kFirstRowLabelHeight;
        addGameLabel(panel, view, id::rowLabel(index), box, kRowLabelFont, Qt::AlignHCenter, true);

        layout::Line line = kFirstRowLine;
        // Both ends take the same y, so the line stays horizontal: row 3 lies at 480 + 600 * 2 =
        // 1680.
        line.y1 = line.y2 = kFirstRowLine.y1 + kRowStep * (row - 1);
        addGameLine(panel, view, id::rowLine(row), line);
    }
    for (int k = 0; k < ks::kCells; ++k)
        addTextBox(panel, view, id::cell(k), kCells.at(k), kCellFont, Qt::AlignHCenter);
}

}  // namespace ks::ui
