#include "engine/outcome_band.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace ks {
namespace {

// Exact reference: with only "three correct" paid (10 DM) a row's winnings after n draws are
// 10 x K, K binomial with n draws and the chance 229600 / 13983816 per draw.
class Binomial {
  public:
    explicit Binomial(int n) : pmf_(static_cast<std::size_t>(n) + 1) {
        const double p = 229600.0 / 13983816.0;
        for (int k = 0; k <= n; ++k)
            pmf_[static_cast<std::size_t>(k)] =
                std::exp(std::lgamma(n + 1.0) - std::lgamma(k + 1.0) - std::lgamma(n - k + 1.0) +
                         k * std::log(p) + (n - k) * std::log1p(-p));
    }
    double below(double k) const {  // P(K < k)
        double sum = 0;
        for (std::size_t i = 0; i < pmf_.size() && static_cast<double>(i) < k; ++i) sum += pmf_[i];
        return sum;
    }
    int quantile(double p) const {  // the smallest k with P(K <= k) >= p
        double sum = 0;
        for (std::size_t i = 0; i < pmf_.size(); ++i)
            if ((sum += pmf_[i]) >= p - 1e-12) return static_cast<int>(i);
        return static_cast<int>(pmf_.size()) - 1;
    }

  private:
    std::vector<double> pmf_;
};

OutcomeBand threeCorrectOnly(int players) {
    const auto outcomes = countTicketOutcomes(std::vector<TicketRow>{{1, 2, 3, 4, 5, 6}}, {}, 2);
    BandRequest request;
    request.quotas = {10, 0, 0, 0, 0, 0};
    request.stakePerDraw = 1.25;
    request.players = players;
    request.threads = 2;
    request.seed = 20261213;
    return *simulateOutcomeBand(*outcomes, request);
}

TEST(OutcomeBand, QuantilesAndSharesMatchTheExactDistribution) {
    const OutcomeBand band = threeCorrectOnly(40000);
    EXPECT_LE(2 * band.shareError(), 0.005);  // at most 0,5 percentage points either way
    for (const int n : {1, 52, 520, 5200}) {
        const OutcomeBand::Point* p = band.at(n);
        ASSERT_NE(p, nullptr) << n;
        const Binomial k(n);
        const auto wins = [n](double balance) { return std::round((balance + 1.25 * n) / 10); };
        // A quantile of whole wins: the simulated one is the exact one or its neighbour.
        EXPECT_NEAR(wins(p->low), k.quantile(0.1), 1) << n;
        EXPECT_NEAR(wins(p->median), k.quantile(0.5), 1) << n;
        EXPECT_NEAR(wins(p->high), k.quantile(0.9), 1) << n;
        // Ahead: more than n / 8 wins.
        const double ahead = 1 - k.below(std::floor(n / 8.0) + 1);
        EXPECT_NEAR(p->ahead, ahead, 2 * band.shareError()) << n;
        // One player's place among all, at a checkpoint and between two.
        for (const int at : {n, n + 20}) {
            if (at > 5200) continue;
            const Binomial exact(at);
            const double balance = 10 * exact.quantile(0.3) - 1.25 * at;  // a balance some reach
            EXPECT_NEAR(*band.shareBelow(at, balance), exact.below((balance + 1.25 * at) / 10),
                        0.02)
                << at;
        }
    }
    EXPECT_FALSE(band.shareBelow(5201, 0));
}

// Beyond 100 years about 100 checkpoints, the named years always among them.
TEST(OutcomeBand, LongerSpansKeepTheNamedYears) {
    const auto outcomes = countTicketOutcomes(std::vector<TicketRow>{{1, 2, 3, 4, 5, 6}}, {}, 2);
    BandRequest request;
    request.quotas = {10, 75, 140, 8500, 120000, 1800000};
    request.stakePerDraw = 1.25;
    request.players = 1000;
    request.years = 300;
    const OutcomeBand band = *simulateOutcomeBand(*outcomes, request);
    EXPECT_LE(band.points.size(), 52u + 103u);
    for (const int year : {1, 10, 100, 300}) EXPECT_NE(band.at(year * 52), nullptr) << year;
    EXPECT_TRUE(band.shareBelow(12345, -10000));
}

// Full quotas, where no formula gives the distribution: each quantile of 40000 players is where a
// reference run of five times as many puts 10, 50 or 90 % of the players (some below it, some at
// or above), within the error of a share; so is the share ahead.
TEST(OutcomeBand, FullQuotasAgreeWithAReferenceRunOfManyMorePlayers) {
    const std::vector<TicketRow> rows{
        {1, 2, 3, 4, 5, 6}, {1, 2, 3, 7, 8, 9}, {10, 11, 12, 13, 14, 15}, {3, 9, 15, 21, 27, 33}};
    const auto outcomes = countTicketOutcomes(rows, {}, 2);
    BandRequest request;
    request.quotas = {10, 75, 140, 8500, 120000, 1800000};
    request.stakePerDraw = 5;
    request.threads = 2;
    request.seed = 7;
    const OutcomeBand band = *simulateOutcomeBand(*outcomes, request);
    request.players = 200000;
    request.seed = 8;
    const OutcomeBand reference = *simulateOutcomeBand(*outcomes, request);
    const double error = 2 * band.shareError() + 2 * reference.shareError();
    for (const int n : {13, 52, 520, 5200}) {
        const auto& p = *band.at(n);
        EXPECT_NEAR(p.ahead, reference.at(n)->ahead, error) << n;
        for (const auto& [value, share] : {std::pair{p.low, 0.1}, {p.median, 0.5}, {p.high, 0.9}}) {
            EXPECT_LE(*reference.shareBelow(n, value), share + error) << n << " " << share;
            EXPECT_GE(*reference.shareBelow(n, value + 0.01), share - error) << n << " " << share;
        }
    }
    // After 100 years most players stand far below the mean of 4 x 100 x 52 x (0,73 - 1,25) DM.
    EXPECT_LT(band.at(5200)->median, -4 * 5200 * (1.25 - 10145800.0 / 13983816) - 1000);
}

TEST(OutcomeBand, StopsWhenAsked) {
    const auto outcomes = countTicketOutcomes(std::vector<TicketRow>{{1, 2, 3, 4, 5, 6}});
    std::stop_source stop;
    stop.request_stop();
    EXPECT_FALSE(simulateOutcomeBand(*outcomes, {}, stop.get_token()));
}

}  // namespace
}  // namespace ks
