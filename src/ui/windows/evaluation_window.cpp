#include "ui/windows/evaluation_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScreen>
#include <QScrollArea>
#include <QTableWidget>
#include <QWindow>
#include <cmath>

#include "engine/number_text.h"
#include "engine/odds.h"
#include "engine/thinned_series.h"
#include "game/evaluation.h"
#include "game/evaluation_texts.h"
#include "ui/common/control_names.h"
#include "ui/common/fonts.h"
#include "ui/common/game_area.h"
#include "ui/common/game_view.h"
#include "ui/common/palette.h"
#include "ui/common/twips.h"
#include "ui/windows/aux_window.h"
#include "ui/windows/curve_chart.h"
#include "ui/windows/frequency_bars.h"
#include "ui/windows/table_text.h"

namespace ks::ui {

namespace {

// The window's parts, in twips from its top-left corner.
// Small enough for a screen of 1024 x 768 with its title bar.
constexpr struct {
    TwipsBox window = kEvaluationWindowPlace;  // its place over the game, the first time it opens
    TwipsBox balanceChart{120, 120, 7560, 3960};
    TwipsBox balanceTable{7800, 120, 6480, 2220};   // 8 rows
    TwipsBox typicalTable{7800, 2400, 6480, 1680};  // 6 rows
    TwipsBox classTable{120, 4200, 14160, 2160};    // 2 lines of headings and 6 rows
    TwipsBox bars{120, 6480, 6960, 3660};
    TwipsBox frequencyTable{7200, 6480, 7080, 1410};  // 5 rows
    TwipsBox spreadChart{7200, 7980, 7080, 2160};
    TwipsBox closeButton{6112, 10260, 2175, 495};
    int rowHeight = 270;
} kPlace;

// Repaints during an automatic run: at most 25 a second, and of the charts, which cost more to
// paint than all the tables together, about 12.
constexpr int kRefreshMs = 40;
constexpr int kChartRefreshMs = 80;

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
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    copyWithCtrlC(*table);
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

// The sheet the window's parts lie on: the window itself, or, on a screen whose free area cannot
// hold the window, a sheet in a scroll area as large as that area, so each part can be reached;
// the keyboard's focus scrolls to the part it comes to.
QWidget& sheetFitting(QWidget& window) {
    const QSize size = pixels(kPlace.window).size();
    const QRect place = pixels(kPlace.window);  // the first place is beside the screen's edge
    const QSize room = window.screen()->availableGeometry().size() - kWindowManagerFrame -
                       QSize(place.left(), place.top());
    if (size.width() <= room.width() && size.height() <= room.height()) {
        window.setFixedSize(size);
        return window;
    }
    window.setFixedSize(size.boundedTo(room));
    auto* scroll = new QScrollArea(&window);
    scroll->setObjectName(QStringLiteral("EvaluationScroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setGeometry(window.rect());
    auto* sheet = new QWidget(scroll);
    sheet->setFixedSize(size);
    fillBackground(*sheet, ColorRole::Panel);
    scroll->setWidget(sheet);
    return *sheet;
}

QString tickText(double value, double step) {
    return qstr(evaluation_text::tick(value, step));
}

}  // namespace

EvaluationWindow::EvaluationWindow(GameView& view, QWidget& mainWindow)
    : QWidget(nullptr, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      view_(view),
      figures_(this),
      mainWindow_(mainWindow) {
    nameAfter(*this, id::EvaluationWindow);
    setWindowTitle(QStringLiteral("Auswertung"));
    QWidget& sheet = sheetFitting(*this);
    fillBackground(*this, ColorRole::Panel);
    setFont(designFont(kSansFace, 8.25));
    // A dialog that belongs to the main window before it is first shown: on X11 only then does
    // the window manager learn it (WM_TRANSIENT_FOR) and keep it above the main window.
    keepAbove(*this, mainWindow);

    balanceChart_ = new CurveChart(&sheet,
                                   {.title = QStringLiteral("Gewinn / Verlust über die Jahre"),
                                    .unit = QStringLiteral("DM"),
                                    .measured = QStringLiteral("Ihr Stand"),
                                    .expected = QStringLiteral("im Mittel zu erwarten"),
                                    .middle = QStringLiteral("Median"),
                                    .band = QStringLiteral("10 % bis 90 % der Spieler"),
                                    .note = QString::fromUtf8(kWhyBelowTheMean)},
                                   tickText);
    balanceChart_->setObjectName(QStringLiteral("BalanceChart"));
    balanceChart_->setAccessibleName(QStringLiteral("Verlauf von Gewinn / Verlust"));
    balanceChart_->setGeometry(pixels(kPlace.balanceChart));
    balanceChart_->setSeries(&view.game().balanceHistory().curve(),
                             &view.game().balanceHistory().expectedCurve());

    balanceTable_ =
        figureTable(sheet, "BalanceTable", QStringLiteral("Bilanz"), kPlace.balanceTable, 2);
    typicalTable_ = figureTable(sheet, "TypicalTable", QStringLiteral("Typischer Verlauf"),
                                kPlace.typicalTable, 2);

    classTable_ = figureTable(sheet, "ClassTable", QStringLiteral("Gewinnklassen"),
                              kPlace.classTable, static_cast<int>(kClassColumns.size()));
    QStringList headings;
    for (const char* heading : kClassColumns) headings << QString::fromUtf8(heading);
    classTable_->setHorizontalHeaderLabels(headings);
    classTable_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    classTable_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    classTable_->horizontalHeader()->setFixedHeight(px(480));
    // The long headings wrap onto a second line.
    classTable_->horizontalHeader()->setDefaultAlignment(
        Qt::Alignment(QFlag(Qt::AlignCenter | Qt::TextWordWrap)));

    bars_ = new FrequencyBars(&sheet);
    bars_->setObjectName(QStringLiteral("FrequencyBars"));
    bars_->setAccessibleName(QStringLiteral("Häufigkeit der Zahlen"));
    bars_->setGeometry(pixels(kPlace.bars));

    frequencyTable_ = figureTable(sheet, "FrequencyTable", QStringLiteral("Häufigkeiten"),
                                  kPlace.frequencyTable, 2);

    spreadChart_ = new CurveChart(
        &sheet,
        {.title = QStringLiteral("Spannweite: (größte − kleinste Häufigkeit) ÷ Erwartungswert"),
         .unit = QStringLiteral("%"),
         .measured = QStringLiteral("gemessen"),
         .expected = {},
         .middle = QStringLiteral("im Mittel zu erwarten"),
         .band = QStringLiteral("10 % bis 90 % bei fairen Ziehungen"),
         .note = {}},
        [](double share, double step) { return tickText(share * 100, step * 100); },
        CurveChart::Scale::Logarithmic);
    spreadChart_->setObjectName(QStringLiteral("SpreadChart"));
    spreadChart_->setAccessibleName(QStringLiteral("Verlauf der Spannweite"));
    spreadChart_->setGeometry(pixels(kPlace.spreadChart));
    spreadChart_->setSeries(&view.game().spreadHistory());

    cyanButton(sheet, "EvaluationClose", QStringLiteral("Alles klar"), kPlace.closeButton,
               [this] { closeByGame(); });
    setTabOrder(balanceTable_, typicalTable_);
    setTabOrder(typicalTable_, classTable_);
    setTabOrder(classTable_, frequencyTable_);

    refreshTimer_.setSingleShot(true);
    refreshTimer_.setInterval(kRefreshMs);
    connect(&refreshTimer_, &QTimer::timeout, this, [this] { refresh(); });
    chartTimer_.setSingleShot(true);
    connect(&chartTimer_, &QTimer::timeout, this, [this] { repaintCharts(); });
    connect(&figures_, &BackgroundFigures::updated, this, [this] { changed(); });

    offerOn(mainWindow);
    followGame();
}

// F2 and an entry "Auswertung" in the main window's context menu; neither changes its look. When
// the window is open already, both bring it to the front with the keyboard.
void EvaluationWindow::offerOn(QWidget& mainWindow) {
    auto* open = new QAction(QStringLiteral("Auswertung"), &mainWindow);
    open->setObjectName(QStringLiteral("OpenEvaluation"));
    open->setShortcut(QKeySequence(Qt::Key_F2));
    open->setShortcutContext(Qt::WindowShortcut);
    open->setShortcutVisibleInContextMenu(true);
    connect(open, &QAction::triggered, this, [this] {
        if (isVisible()) {
            if (isMinimized()) showNormal();
            raise();
            activateWindow();
            return;
        }
        view_.run([this] { view_.game().openEvaluation(); });
    });
    mainWindow.addAction(open);
    mainWindow.setContextMenuPolicy(Qt::ActionsContextMenu);
}

void EvaluationWindow::followGame() {
    followShown(
        view_, id::EvaluationWindow, *this, Showing::InFront, mainWindow_,
        [this] { placeBesideGame(); }, [this] { activateWindow(); });
    // Every draw writes the weeks; a balance reset, an edited quota, a changed ticket or a
    // statistics reset each writes one of the others.
    std::vector<Id> sources{id::Weeks, id::ProfitOrLoss, id::StakePerDraw};
    for (int k = 0; k < kCells; ++k) sources.push_back(id::cell(k));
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
    requestBackgroundFigures();
    const Game& game = view_.game();
    const Evaluation e = evaluate(game, {figures_.outcomes(), figures_.band()});

    showFigures(*balanceTable_, e.balance);
    showFigures(*typicalTable_, e.typical);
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
    showBands();

    // The pictures say in words what they show.
    balanceChart_->setAccessibleDescription(qstr(e.balance[2].label + ": " + e.balance[2].value +
                                                 ", " + e.balance[3].label + ": " +
                                                 e.balance[3].value));
    bars_->setAccessibleDescription(qstr(e.frequencies[1].label + ": " + e.frequencies[1].value +
                                         ", " + e.frequencies[2].label + ": " +
                                         e.frequencies[2].value));
    spreadChart_->setAccessibleDescription(
        qstr(e.frequencies[2].label + ": " + e.frequencies[2].value));
    repaintCharts();
}

// At once after a pause, as after a single draw; during a run the latest figures a little later:
// a repaint already due shows them, as the charts read their series when they paint.
void EvaluationWindow::repaintCharts() {
    if (chartTimer_.isActive()) return;
    const qint64 since = sinceCharts_.isValid() ? sinceCharts_.elapsed() : kChartRefreshMs;
    if (since < kChartRefreshMs)
        return chartTimer_.start(static_cast<int>(kChartRefreshMs - since));
    sinceCharts_.start();
    balanceChart_->update();
    bars_->update();
    spreadChart_->update();
}

// The ticket, quotas and stake as they stand: a change starts the background work anew.
void EvaluationWindow::requestBackgroundFigures() {
    const Game& game = view_.game();
    BackgroundFigures::Request request;
    request.rows = game.ticketRows();
    std::array<double, kPrizeClasses> quotas{};
    bool allNumbers = true;
    for (int cls = 0; cls < kPrizeClasses; ++cls) {
        const auto quota = text::readNumber(game.text(id::quotaField(cls)));
        allNumbers = allNumbers && quota;
        quotas[static_cast<std::size_t>(cls)] = quota.value_or(0);
    }
    if (allNumbers) request.quotas = quotas;
    request.stakePerDraw = game.state().stakePerDraw.toDouble();
    // A hundred years, or as many hundreds as the player's own balance needs to be placed.
    const std::int64_t draws = game.balanceHistory().draws();
    request.years = static_cast<int>(
        std::max<std::int64_t>(1, (draws + odds::kHundredYears - 1) / odds::kHundredYears) * 100);
    figures_.request(std::move(request));
    figures_.requestSpread(game.spreadHistory().count());
}

void EvaluationWindow::showBands() {
    std::vector<CurveChart::BandPoint> balance;
    if (const OutcomeBand* band = figures_.band())
        for (const OutcomeBand::Point& p : band->points)
            balance.push_back({static_cast<double>(p.draw), p.low, p.median, p.high});
    balanceChart_->setBand(std::move(balance));
    std::vector<CurveChart::BandPoint> spread;
    if (const SpreadBand* band = figures_.spreadBand())
        for (const SpreadBand::Point& p : band->points)
            spread.push_back({static_cast<double>(p.draw), p.low, p.mean, p.high});
    spreadChart_->setBand(std::move(spread));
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

// It opens on the game's screen, where the user left it beside the game, or first at its own place.
void EvaluationWindow::placeBesideGame() {
    if (!place_) return placeInGame(*this, mainWindow_, kPlace.window);
    // The user's place stands as long as the window's corner is on the game's screen.
    const QPoint corner = gameArea(mainWindow_).topLeft() + *place_;
    if (gameBounds(mainWindow_).contains(corner))
        move(corner);
    else
        placeInGame(*this, mainWindow_, corner);
}

void EvaluationWindow::showEvent(QShowEvent* event) {
    refresh();
    QWidget::showEvent(event);
}

void EvaluationWindow::hideEvent(QHideEvent* event) {
    if (!event->spontaneous()) place_ = pos() - gameArea(mainWindow_).topLeft();
    QWidget::hideEvent(event);
}

}  // namespace ks::ui
