/*
 * Builds the settings panel from the tables of its layout header: the three open-topped frames as
 * lines, the labels, seven right-aligned fields, the close button, and last the links between
 * captions and the controls they name.
 */
#include "ui/main/controls.h"
#include "ui/main/panels.h"
#include "ui/main/settings_panel_layout.h"

namespace ks::ui {

using namespace layout::settings_panel;

void buildSettingsPanel(QWidget& panel, GameView& view) {
    for (const layout::OpenTopFrame& frame : kDecoration)
        for (const layout::Line& line : frame.lines()) addLine(panel, line);
    for (const layout::Label& label : kLabels)
        addLabel(panel, label, ColorRole::WindowText, ColorRole::Panel);
    for (const Field& field : kFields) {
        // Every field shares one left edge, width and height; only its top differs, and it equals
        // the top of the label beside it, e.g. 840 for the stake.
        addTextBox(panel, view, field.id, {kFieldLeft, field.top, kFieldWidth, kFieldHeight},
                   kFieldFont, Qt::AlignRight);
    }
    addButton(panel, view, kClose);
    // Runs once every label and field named in kCaptions has been added.
    relateCaptions(panel, kCaptions);
}

}  // namespace ks::ui
