#include "ui/windows/evaluation_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QTableWidget>
#include <QWindow>
#include <cmath>

#include "engine/number_text.h"
#include "engine/thinned_series.h"
#include "game/evaluation.h"
#include "ui/common/control_names.h"
#include "ui/common/fonts.h"
#include "ui/common/game_view.h"
#include "ui/common/palette.h"
#include "ui/common/twips.h"
#include "ui/windows/aux_window.h"
#include "ui/windows/curve_chart.h"
#include "ui/windows/frequency_bars.h"

namespace ks::ui {

namespace {

// The window's parts, in twips from its top-left corner.
constexpr struct {
    TwipsBox window{0, 0, 12000, 10320};
    TwipsBox firstPlace{1200, 900, 0, 0};  // on the screen, the first time it opens
    TwipsBox balanceChart{120, 120, 6000, 3600};
    TwipsBox balanceTable{6240, 120, 5640, 3600};
    TwipsBox classTable{120, 3840, 11760, 2520};
    TwipsBox bars{120, 6480, 5760, 3000};
    TwipsBox frequencyTable{6000, 6480, 5880, 1560};
    TwipsBox spreadChart{6000, 8160, 5880, 1320};
    TwipsBox closeButton{4920, 9660, 2175, 495};
    int rowHeight = 300;
} kPlace;

// Repaints during an automatic run: at most 25 a second.
constexpr int kRefreshMs = 40;

QTableWidget* figureTable(QWidget& parent, const char* name, const QString& accessibleName,
                          TwipsBox place, int columns) {
    auto* table = new QTableWidget(0, columns, &parent);
    table->setObjectName(QString::fromLatin1(name));
    table->setAccessibleName(accessibleName);
    table->setGeometry(pixels(place));
    table->setFont(designFont(kSansFace, 8.25));
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setTabKeyNavigation(false);  // Tab leaves the table; the arrows walk its cells
    table->verticalHeader()->hide();
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table->verticalHeader()->setDefaultSectionSize(px(kPlace.rowHeight));
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    if (columns == 2) {
        // A screen reader names a cell by its column: "Wert" rather than a bare number.
        table->setHorizontalHeaderLabels({QStringLiteral("Angabe"), QStringLiteral("Wert")});
        table->horizontalHeader()->hide();
        table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
        table->horizontalHeader()->setStretchLastSection(true);
    }
    return table;
}

// Writes a cell only when its text changes, so a screen reader hears real changes alone.
void setCell(QTableWidget& table, int row, int column, const std::string& text) {
    if (table.rowCount() <= row) table.setRowCount(row + 1);
    const QString value = qstr(text);
    QTableWidgetItem* item = table.item(row, column);
    if (!item) {
        item = new QTableWidgetItem(value);
        if (column > 0) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        table.setItem(row, column, item);
    } else if (item->text() != value) {
        item->setText(value);
    }
}

void showFigures(QTableWidget& table, const std::vector<Evaluation::Figure>& figures) {
    for (std::size_t i = 0; i < figures.size(); ++i) {
        setCell(table, static_cast<int>(i), 0, figures[i].label);
        setCell(table, static_cast<int>(i), 1, figures[i].value);
    }
    table.setRowCount(static_cast<int>(figures.size()));
}

QString dmText(double value) {
    return qstr(text::formatNumber(std::round(value))) + QStringLiteral(" DM");
}

QString percentText(double share) {
    return qstr(text::formatNumber(std::round(share * 10000) / 100)) + QStringLiteral(" %");
}

}  // namespace

EvaluationWindow::EvaluationWindow(GameView& view, QWidget& mainWindow)
    : QWidget(nullptr, Qt::Window), view_(view), mainWindow_(mainWindow) {
    nameAfter(*this, id::EvaluationWindow);
    setWindowTitle(QStringLiteral("Auswertung"));
    setFixedSize(pixels(kPlace.window).size());
    fillBackground(*this, ColorRole::Panel);
    setFont(designFont(kSansFace, 8.25));

    balanceChart_ = new CurveChart(this, QStringLiteral("Gewinn / Verlust über die Jahre"), dmText);
    balanceChart_->setObjectName(QStringLiteral("BalanceChart"));
    balanceChart_->setAccessibleName(QStringLiteral("Verlauf von Gewinn / Verlust"));
    balanceChart_->setGeometry(pixels(kPlace.balanceChart));
    balanceChart_->setSeries(&view.game().balanceHistory().curve());

    balanceTable_ =
        figureTable(*this, "BalanceTable", QStringLiteral("Bilanz"), kPlace.balanceTable, 2);

    classTable_ = figureTable(*this, "ClassTable", QStringLiteral("Gewinnklassen"),
                              kPlace.classTable, static_cast<int>(kClassColumns.size()));
    QStringList headings;
    for (const char* heading : kClassColumns) headings << QString::fromUtf8(heading);
    classTable_->setHorizontalHeaderLabels(headings);
    classTable_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    classTable_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    classTable_->horizontalHeader()->setFixedHeight(px(kPlace.rowHeight * 2));
    // The long headings wrap onto a second line.
    classTable_->horizontalHeader()->setDefaultAlignment(
        Qt::Alignment(QFlag(Qt::AlignCenter | Qt::TextWordWrap)));

    bars_ = new FrequencyBars(this);
    bars_->setObjectName(QStringLiteral("FrequencyBars"));
    bars_->setAccessibleName(QStringLiteral("Häufigkeit der Zahlen"));
    bars_->setGeometry(pixels(kPlace.bars));

    frequencyTable_ = figureTable(*this, "FrequencyTable", QStringLiteral("Häufigkeiten"),
                                  kPlace.frequencyTable, 2);

    spreadChart_ = new CurveChart(
        this, QStringLiteral("Streuung der Häufigkeiten: (größte - kleinste) / erwartet"),
        percentText, CurveChart::Scale::Logarithmic);
    spreadChart_->setObjectName(QStringLiteral("SpreadChart"));
    spreadChart_->setAccessibleName(QStringLiteral("Verlauf der Streuung"));
    spreadChart_->setGeometry(pixels(kPlace.spreadChart));
    spreadChart_->setSeries(&view.game().spreadHistory());

    cyanButton(*this, "EvaluationClose", QStringLiteral("Alles klar"), kPlace.closeButton,
               [this] { closeByGame(); });
    setTabOrder(balanceTable_, classTable_);
    setTabOrder(classTable_, frequencyTable_);

    refreshTimer_.setSingleShot(true);
    refreshTimer_.setInterval(kRefreshMs);
    connect(&refreshTimer_, &QTimer::timeout, this, [this] { refresh(); });

    offerOn(mainWindow);
    followGame();
}

// F2 and an entry "Auswertung" in the main window's context menu; neither changes its look.
void EvaluationWindow::offerOn(QWidget& mainWindow) {
    auto* open = new QAction(QStringLiteral("Auswertung"), &mainWindow);
    open->setObjectName(QStringLiteral("OpenEvaluation"));
    open->setShortcut(QKeySequence(Qt::Key_F2));
    open->setShortcutContext(Qt::WindowShortcut);
    connect(open, &QAction::triggered, this,
            [this] { view_.run([this] { view_.game().openEvaluation(); }); });
    mainWindow.addAction(open);
    mainWindow.setContextMenuPolicy(Qt::ActionsContextMenu);
}

void EvaluationWindow::followGame() {
    followShown(view_, id::EvaluationWindow, *this, Showing::InFront, [this] { activateWindow(); });
    // Every draw writes the weeks; a balance reset, an edited quota, a changed ticket or a
    // statistics reset each writes one of the others.
    std::vector<Id> sources{id::Weeks, id::ProfitOrLoss, id::StakePerDraw};
    for (int cls = 0; cls < kPrizeClasses; ++cls) {
        sources.push_back(id::quotaField(cls));
        sources.push_back(id::classLabel(cls));
    }
    for (int n = 1; n <= kNumbers; ++n) sources.push_back(id::statBox(n));
    for (const Id source : sources)
        view_.bind(source, [this](Prop p) {
            if (p == Prop::Text) changed();
        });
}

void EvaluationWindow::changed() {
    stale_ = true;
    if (isVisible() && !refreshTimer_.isActive()) refreshTimer_.start();
}

void EvaluationWindow::refresh() {
    if (!stale_) return;
    stale_ = false;
    ++refreshes_;
    const Game& game = view_.game();
    const Evaluation e = evaluate(game);

    balanceChart_->setExpectedSlope(e.expectedPerDraw);
    showFigures(*balanceTable_, e.balance);
    for (std::size_t c = 0; c < e.classes.size(); ++c) {
        const Evaluation::ClassFigures& f = e.classes[c];
        const int row = static_cast<int>(c);
        int column = 0;
        for (const std::string* cell :
             {&f.name, &f.chance, &f.won, &f.expected, &f.waiting, &f.hundredYears})
            setCell(*classTable_, row, column++, *cell);
    }
    bars_->setCounts(game.state().frequencies);
    showFigures(*frequencyTable_, e.frequencies);

    // The pictures say in words what they show.
    balanceChart_->setAccessibleDescription(qstr(e.balance[2].label + ": " + e.balance[2].value +
                                                 ", " + e.balance[3].label + ": " +
                                                 e.balance[3].value));
    bars_->setAccessibleDescription(qstr(e.frequencies[1].label + ": " + e.frequencies[1].value +
                                         ", " + e.frequencies[2].label + ": " +
                                         e.frequencies[2].value));
    spreadChart_->setAccessibleDescription(
        qstr(e.frequencies[2].label + ": " + e.frequencies[2].value));
    balanceChart_->update();
    bars_->update();
    spreadChart_->update();
}

void EvaluationWindow::closeByGame() {
    view_.run([this] { view_.game().closeEvaluation(); });
}

// The window manager's close button hides the window as "Alles klar" does.
void EvaluationWindow::closeEvent(QCloseEvent* event) {
    event->ignore();
    view_.run([this] { view_.game().closeRequested(id::EvaluationWindow); });
}

// Escape closes it, as it does a dialog.
void EvaluationWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier)
        closeByGame();
    else
        QWidget::keyPressEvent(event);
}

void EvaluationWindow::showEvent(QShowEvent* event) {
    if (QWindow* main = mainWindow_.windowHandle(); main && windowHandle())
        windowHandle()->setTransientParent(main);
    if (place_) {
        move(*place_);
    } else {
        placeOnScreen(*this, kPlace.firstPlace);
    }
    refresh();
    QWidget::showEvent(event);
}

void EvaluationWindow::hideEvent(QHideEvent* event) {
    place_ = pos();
    QWidget::hideEvent(event);
}

}  // namespace ks::ui
