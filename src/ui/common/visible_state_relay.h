#pragma once

#include <QObject>

class QWidget;

namespace ks::ui {

// Sends a screen reader a change of one state of a widget ("visible", "focusable", ...) that Qt's
// bridge does not send itself, in the form the bridge sends the others.
void tellReaderState(QWidget& widget, const QString& state, bool set);

// Tells screen readers when a widget becomes visible or hidden. Qt's AT-SPI bridge reports only
// the "showing" state of a widget that is shown or hidden, never "visible"; a screen reader that
// read a widget while it was hidden keeps it as not visible after it is shown, and its review of
// the screen leaves out every panel and page shown after it started. So each show and hide also
// sends the "visible" state, through Qt's own connection to the accessibility bus (the reader
// matches an event to the program by the connection it comes from).
class VisibleStateRelay final : public QObject {
    Q_OBJECT

  public:
    // Watches every widget of the application; owned by it.
    explicit VisibleStateRelay(QObject& application);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace ks::ui
