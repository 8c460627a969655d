// The work of "Auswertung" off the user-interface thread: a new request stops the one running,
// and only the last request's figures ever arrive.
#include "ui/windows/background_figures.h"

#include <gtest/gtest.h>

#include <QTest>

namespace ks::ui {
namespace {

BackgroundFigures::Request ticket(int rows) {
    BackgroundFigures::Request r;
    for (int i = 0; i < rows; ++i)
        r.rows.push_back({i * 4 + 1, i * 4 + 2, i * 4 + 3, i * 4 + 4, 45, 46 + i % 4});
    r.quotas = std::array<double, kPrizeClasses>{10, 75, 140, 8500, 120000, 1800000};
    r.stakePerDraw = 1.25 * rows;
    return r;
}

TEST(BackgroundFigures, OnlyTheLastRequestArrives) {
    BackgroundFigures figures;
    std::vector<std::size_t> rowsArrived;
    QObject::connect(&figures, &BackgroundFigures::updated, [&] {
        if (figures.outcomes()) rowsArrived.push_back(figures.outcomes()->rows.size());
    });
    figures.request(ticket(12));
    figures.request(ticket(3));  // at once: the first is stopped
    ASSERT_TRUE(QTest::qWaitFor([&] { return figures.band() != nullptr; }, 60000));
    ASSERT_FALSE(rowsArrived.empty());
    for (const std::size_t rows : rowsArrived) EXPECT_EQ(rows, 3u);
    EXPECT_EQ(figures.outcomes()->rows, ticket(3).rows);

    // The same request again changes nothing; new quotas keep the counted outcomes.
    const TicketOutcomes* counted = figures.outcomes();
    figures.request(ticket(3));
    EXPECT_NE(figures.band(), nullptr);
    auto dearer = ticket(3);
    dearer.stakePerDraw = 10;
    figures.request(dearer);
    EXPECT_EQ(figures.band(), nullptr);
    EXPECT_EQ(figures.outcomes(), counted);
    ASSERT_TRUE(QTest::qWaitFor([&] { return figures.band() != nullptr; }, 60000));
    EXPECT_LT(figures.band()->at(52)->median, -400);  // 52 x 10 DM staked, few wins
}

}  // namespace
}  // namespace ks::ui
