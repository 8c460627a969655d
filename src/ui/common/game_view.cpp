#include "ui/common/game_view.h"

namespace ks::ui {

namespace {
constexpr std::array<Prop, 6> kAllProps{Prop::Text,    Prop::Fore,    Prop::Back,
                                        Prop::Enabled, Prop::Visible, Prop::Checked};
unsigned char bitOf(Prop p) { return static_cast<unsigned char>(1u << static_cast<unsigned>(p)); }
}  // namespace

GameView::GameView(Game& game)
    : game_(game), syncs_(id::kCount), pendingMask_(id::kCount, 0) {
    game_.setListener(this);
}

GameView::~GameView() { game_.setListener(nullptr); }

void GameView::bind(Id control, Sync sync) {
    for (const Prop p : kAllProps) sync(p);
    syncs_[control.value].push_back(std::move(sync));
}

void GameView::changed(Id control, Prop property) {
    auto& mask = pendingMask_[control.value];
    if (mask & bitOf(property)) return;
    mask |= bitOf(property);
    pending_.emplace_back(control, property);
}

void GameView::flush() {
    if (flushing_) return;
    flushing_ = true;
    // A sync may start a nested event loop whose changes append to the list; walking it by index
    // hands those on in this same flush.
    for (std::size_t i = 0; i < pending_.size(); ++i) {
        const auto [control, property] = pending_[i];
        pendingMask_[control.value] &= static_cast<unsigned char>(~bitOf(property));
        for (const auto& sync : syncs_[control.value]) sync(property);
    }
    pending_.clear();
    flushing_ = false;
}

}  // namespace ks::ui
