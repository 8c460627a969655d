#pragma once

#include <QObject>
#include <QThreadPool>
#include <array>
#include <memory>
#include <optional>
#include <stop_token>
#include <vector>

#include "engine/outcome_band.h"
#include "engine/sizes.h"
#include "engine/spread_band.h"
#include "engine/ticket_outcomes.h"

namespace ks::ui {

// Works out, off the user-interface thread, what "Auswertung" needs of the ticket as it stands:
// its exact outcomes over every possible draw, then the band of the balances of many players who
// play it; and, apart from the ticket, the band of the spread of fair draws. A new request stops
// the one running. The threads run at a lower priority than the
// game, so neither a key press nor an automatic run waits for them.
class BackgroundFigures final : public QObject {
    Q_OBJECT

  public:
    struct Request {
        std::vector<TicketRow> rows;
        std::optional<std::array<double, kPrizeClasses>> quotas;  // empty: no band
        double stakePerDraw = 0;
        int years = 100;  // how far the band reaches
        bool operator==(const Request&) const = default;
    };

    explicit BackgroundFigures(QObject* parent = nullptr);
    ~BackgroundFigures() override;

    // Starts anew unless this is what is being, or has been, worked out.
    void request(Request next);

    // For the rows of the last request once counted; null before.
    const TicketOutcomes* outcomes() const { return outcomes_.get(); }
    // For the last request once simulated; null before, and when its quotas are no numbers.
    const OutcomeBand* band() const { return band_.get(); }

    // The spread band up to at least this many draws: 100 years, doubled as often as needed.
    void requestSpread(std::int64_t draws);
    const SpreadBand* spreadBand() const { return spread_.get(); }

  signals:
    void updated();

  private:
    void deliverOutcomes(int generation, std::shared_ptr<const TicketOutcomes> outcomes);
    void deliverBand(int generation, std::shared_ptr<const OutcomeBand> band);

    QThreadPool pool_;
    std::stop_source stop_;
    std::optional<Request> last_;
    int generation_ = 0;
    std::shared_ptr<const TicketOutcomes> outcomes_;
    std::shared_ptr<const OutcomeBand> band_;

    QThreadPool spreadPool_;
    std::stop_source spreadStop_;
    std::int64_t spreadDraws_ = 0;  // requested
    std::shared_ptr<const SpreadBand> spread_;
};

}  // namespace ks::ui
