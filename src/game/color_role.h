#pragma once

#include <cstdint>

namespace ks {

// Colours are named by what they stand for; the widgets map each role to a real colour in one
// place (ui/common/palette).
enum class ColorRole : std::uint8_t {
    Desktop,           // the classic desktop teal behind the main window
    WindowBackground,  // plain window and text-box background
    WindowFrame,       // frames, row labels and row lines at rest
    WindowText,        // ordinary text and undecorated lines
    ButtonText,
    ButtonFace,         // the keys and command buttons of the main window
    Panel,              // the settings and statistics panels, the guide's pages, "Auswertung"
    CloseButtonFace,    // "Alles klar" and the buttons of the small windows
    BalanceText,        // texts and values of the balance area
    WinningRow,         // a tip row's label and line after it won
    MainMatch,          // a ticket cell that holds one of the six drawn numbers
    ZusatzMatch,        // a ticket cell that holds the Zusatzzahl
    MainNumberFrame,    // the frames of the six drawn numbers
    ZusatzzahlFrame,    // the frame of the Zusatzzahl
    PanelBorderMiddle,  // the middle and inner of the three lines round a panel
    PanelBorderInner,
    Expectation,  // the dashed lines of what is to be expected in "Auswertung"
    Typical,      // the median and the band of most players in "Auswertung"
    Loss,         // the profit or loss below 0
    NoLoss,       // the profit or loss above 0, and at the start and after a balance reset
};

}  // namespace ks
