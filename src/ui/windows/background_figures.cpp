/*
 * Computes the figures off the user-interface thread on two single-thread pools, one for ticket
 * requests and one for the spread. Each new request cancels the previous worker through a fresh
 * stop source and tags its work with a generation or horizon. Results come back to this object's
 * thread as queued calls and are kept only if the tag still matches; then updated is emitted. The
 * destructor stops both pools and waits for them.
 */
#include "ui/windows/background_figures.h"

#include <QMetaObject>
#include <thread>

#ifdef __linux__
#include <sys/resource.h>
#endif

namespace ks::ui {

namespace {

// On Linux the nice value belongs to the thread, and the threads it starts inherit it.
void yieldToTheGame() {
#ifdef __linux__
    setpriority(PRIO_PROCESS, 0, 10);
#endif
}

// hardware_concurrency returns 0 when unknown, so at least one thread is used.
unsigned cores() {
    return std::max(1u, std::thread::hardware_concurrency());
}

}  // namespace

BackgroundFigures::BackgroundFigures(QObject* parent) : QObject(parent) {
    pool_.setMaxThreadCount(1);  // one request at a time; it uses every core itself
    spreadPool_.setMaxThreadCount(1);
}

BackgroundFigures::~BackgroundFigures() {
    stop_.request_stop();
    spreadStop_.request_stop();
    pool_.waitForDone();
    spreadPool_.waitForDone();
}

void BackgroundFigures::requestSpread(std::int64_t draws) {
    std::int64_t horizon = odds::kHundredYears;
    while (horizon < draws) horizon *= 2;
    // Example: a request for 2.5 times kHundredYears doubles the horizon to 4 times. Any later
    // request up to that horizon returns here and is served by the band already running or done.
    if (horizon <= spreadDraws_) return;
    spreadDraws_ = horizon;
    spreadStop_.request_stop();
    spreadStop_ = std::stop_source();
    constexpr int kSequences = 500;
    spreadPool_.start([this, horizon, stop = spreadStop_.get_token()] {
        yieldToTheGame();
        auto band =
            simulateSpreadBand(horizon, kSequences, static_cast<std::uint64_t>(horizon), stop);
        if (!band) return;
        auto shared = std::make_shared<const SpreadBand>(std::move(*band));
        QMetaObject::invokeMethod(this, [this, horizon, shared] {
            // Drops a band whose horizon has since been widened.
            if (horizon != spreadDraws_) return;
            spread_ = shared;
            emit updated();
        });
    });
}

void BackgroundFigures::request(Request next) {
    if (last_ == next) return;
    stop_.request_stop();
    stop_ = std::stop_source();
    // Counted outcomes depend only on the rows. A request that changes only quotas, stake or years
    // reuses them and simulates just the band.
    const bool sameRows = outcomes_ && outcomes_->rows == next.rows;
    if (!sameRows) outcomes_.reset();
    band_.reset();
    last_ = next;
    const int generation = ++generation_;
    std::shared_ptr<const TicketOutcomes> known = outcomes_;
    pool_.start([this, next = std::move(next), known, generation, stop = stop_.get_token()] {
        yieldToTheGame();
        std::shared_ptr<const TicketOutcomes> outcomes = known;
        if (!outcomes) {
            auto counted = countTicketOutcomes(next.rows, stop, cores());
            if (!counted) return;
            outcomes = std::make_shared<const TicketOutcomes>(std::move(*counted));
            QMetaObject::invokeMethod(
                this, [this, generation, outcomes] { deliverOutcomes(generation, outcomes); });
        }
        // Outcomes go out before the band is simulated, so they can be shown while it runs.
        if (!next.quotas || next.rows.empty()) return;
        BandRequest band;
        band.quotas = *next.quotas;
        band.stakePerDraw = next.stakePerDraw;
        band.years = next.years;
        // The cost grows with the span: beyond 100 years fewer players, their error stated.
        band.players = std::max(10000, 40000 * 100 / std::max(next.years, 100));
        band.threads = cores();
        // Seeding with the generation keeps each request's simulation repeatable.
        band.seed = static_cast<std::uint64_t>(generation);
        auto simulated = simulateOutcomeBand(*outcomes, band, stop);
        if (!simulated) return;
        auto shared = std::make_shared<const OutcomeBand>(std::move(*simulated));
        QMetaObject::invokeMethod(this,
                                  [this, generation, shared] { deliverBand(generation, shared); });
    });
}

void BackgroundFigures::deliverOutcomes(int generation,
                                        std::shared_ptr<const TicketOutcomes> outcomes) {
    // Results of a request that has since been replaced are dropped.
    if (generation != generation_) return;
    outcomes_ = std::move(outcomes);
    emit updated();
}

void BackgroundFigures::deliverBand(int generation, std::shared_ptr<const OutcomeBand> band) {
    if (generation != generation_) return;
    band_ = std::move(band);
    emit updated();
}

}  // namespace ks::ui
