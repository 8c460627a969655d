/*
 * Builds the statistics panel: its frames and two labels, then seven bold row captions, each
 * listing its row's numbers, and 49 centred boxes in a seven-column grid. The caption texts are
 * computed here, not stored, and the title is linked to the panel last.
 */
#include "ui/common/twips.h"
#include "ui/main/controls.h"
#include "ui/main/panels.h"
#include "ui/main/statistics_panel_layout.h"

namespace ks::ui {

using namespace layout::statistics_panel;

void buildStatisticsPanel(QWidget& panel, GameView& view) {
    for (const layout::OpenTopFrame& frame : kDecoration)
        for (const layout::Line& line : frame.lines()) addLine(panel, line);
    for (const layout::Label& label : kLabels)
        addLabel(panel, label, ColorRole::WindowText, ColorRole::Panel);

    constexpr int kColumns = kBoxes.columns;
    for (int k = 0; k < 7; ++k) {
        // "1 2 3 4 5 6 7", each number over its box.
        QString numbers;
        // For k = 2 this gives "15 16 17 18 19 20 21": 7 * 2 + 1 up to 7 * 2 + 7, blanks only
        // between numbers.
        for (int j = 1; j <= kColumns; ++j)
            numbers += QString::number(kColumns * k + j) + (j < kColumns ? " " : "");
        // caption must outlive label, which is given its c_str().
        const std::string caption = numbers.toStdString();
        const layout::Label label{kRowCaptionNames[k], caption.c_str(), kRowCaptions.at(k),
                                  kRowCaptionFont};
        Caption* row = addLabel(panel, label, ColorRole::WindowText, ColorRole::Panel);
        // The caption gets the boxes' column step and width in pixels, so each number can stand
        // over its own box.
        row->setColumns(px(kBoxes.stepX), px(kBoxes.width));
    }
    for (int n = 1; n <= 49; ++n)
        addTextBox(panel, view, id::statBox(n), kBoxes.at(n - 1), kBoxFont, Qt::AlignHCenter);
    relateCaptions(panel, kCaptions);
}

}  // namespace ks::ui
