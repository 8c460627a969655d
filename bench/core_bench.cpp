// Speed of the Qt-free core: one complete draw on a full ticket of 12 rows.
#include <benchmark/benchmark.h>

#include "engine/xoshiro_random.h"
#include "game/game.h"

namespace {

class SilentHost final : public ks::Host {
  public:
    void showMessage(std::string_view) override {}
    void exitProgram() override {}
};

class CountingListener final : public ks::ChangeListener {
  public:
    void changed(ks::Id, ks::Prop) override { ++changes; }
    long changes = 0;
};

void fullTicketDraw(benchmark::State& st, bool listen) {
    SilentHost host;
    ks::XoshiroRandom random(2026);
    ks::SystemClock clock;
    ks::Game game(host, random, clock);
    CountingListener listener;
    if (listen) game.setListener(&listener);
    for (int k = 0; k < 72; ++k) game.pressKey(k % 49 + 1);
    for (auto _ : st) {
        game.draw();
        // Keep the calendar short of the 100-year stop so every draw is alike.
        if (game.state().completedYears == 99) game.resetBalance();
    }
    st.counters["changes/draw"] = benchmark::Counter(static_cast<double>(listener.changes) /
                                                     static_cast<double>(st.iterations()));
}

void BM_DrawFullTicket(benchmark::State& st) {
    fullTicketDraw(st, false);
}
void BM_DrawFullTicketWithListener(benchmark::State& st) {
    fullTicketDraw(st, true);
}

BENCHMARK(BM_DrawFullTicket);
BENCHMARK(BM_DrawFullTicketWithListener);

}  // namespace

BENCHMARK_MAIN();
