// Arbitrary texts in the stake field, the six quota fields and the seven draw boxes, then draws
// by hand or by a run: nothing may crash, and a total beyond the Currency range must end as the
// game's own message, never as a wrong balance.
//
// Input: fields split at '|':
//   stake | quota 1 | ... | quota 6 | draw box 1 | ... | draw box 7 | script
// Missing fields keep the start texts. The script's bytes: ticket shape, mode and ticked class
// stops, number of draws, then the ticket's numbers and seven numbers per draw.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game_harness.h"

namespace ks::fuzz {
namespace {

constexpr std::size_t kStake = 0, kFirstQuota = 1, kFirstDrawBox = 7, kScript = 14;

std::vector<std::string_view> splitFields(std::string_view input) {
    std::vector<std::string_view> fields;
    while (fields.size() < kScript) {
        const auto bar = input.find('|');
        fields.push_back(input.substr(0, bar));
        if (bar == std::string_view::npos) return fields;
        input.remove_prefix(bar + 1);
    }
    fields.push_back(input);  // the script may hold any byte
    return fields;
}

class Script {
  public:
    explicit Script(std::string_view bytes) : bytes_(bytes) {}
    unsigned char take() {
        if (bytes_.empty()) return static_cast<unsigned char>(fallback_++);
        const auto byte = static_cast<unsigned char>(bytes_.front());
        bytes_.remove_prefix(1);
        return byte;
    }
    std::string take(std::size_t count) {
        std::string taken;
        for (std::size_t i = 0; i < count; ++i) taken.push_back(static_cast<char>(take()));
        return taken;
    }

  private:
    std::string_view bytes_;
    unsigned fallback_ = 0;
};

void applyDrawBoxTexts(GameHarness& h, const std::vector<std::string_view>& fields) {
    for (std::size_t box = 0; box < 7; ++box) {
        if (kFirstDrawBox + box >= fields.size()) return;
        h.editText(id::drawBox(static_cast<int>(box) + 1), fields[kFirstDrawBox + box]);
        h.checkInvariants();
    }
}

}  // namespace
}  // namespace ks::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace ks;
    using namespace ks::fuzz;
    const auto fields = splitFields(std::string_view(reinterpret_cast<const char*>(data), size));
    GameHarness h;

    h.editStake(fields[kStake]);
    for (int c = 0; c < kPrizeClasses; ++c) {
        const std::size_t field = kFirstQuota + static_cast<std::size_t>(c);
        if (field < fields.size()) h.editText(id::quotaField(c), fields[field]);
    }
    h.checkInvariants();

    Script script(fields.size() > kScript ? fields[kScript] : std::string_view());
    // Ticket shape: no number, 1 to 12 full rows, or a row and a half.
    const int shape = script.take() % 14;
    const int numbers = shape == 13 ? 9 : shape * 6;
    const unsigned char mode = script.take();
    const int draws = script.take() % 8 + 1;
    for (int k = 0; k < numbers; ++k) {
        h.pressKey(script.take() % 49 + 1);
        h.checkInvariants();
    }

    const bool automatic = (mode & 1) != 0;
    if (automatic) {
        h.game.click(id::AutoOption);
        for (int box = 1; box <= 6; ++box)
            if ((mode >> box) & 1) h.game.toggleCheck(box);
        h.game.click(id::StartButton);
    }
    for (int i = 0; i < draws; ++i) {
        applyDrawBoxTexts(h, fields);
        const Seven seven = sevenDistinct(script.take(7));
        if (automatic)
            h.drawWith(seven, [&] { h.game.tick(); });
        else
            h.drawWith(seven, [&] { h.game.click(id::DrawButton); });
        h.checkInvariants();
    }
    return 0;
}
