// Ticket entry as the user makes it: keys, corrections and stake texts, each followed by the
// ticket passes it must set off, and a draw at the end.
//
// Input, read from the front: a command letter and its bytes, again and again.
//   k n      key n % 49 + 1             r k      the number of cell k % 72 once more
//   d        delete the last number     D        delete all numbers
//   s n ...  the next n % 64 bytes as the stake text
//   z 7x     draw with these seven bytes as the numbers (made distinct)
//   b        reset the balance          i n      an impossible key number
//   x c n .. n % 16 bytes typed into a control that takes no text
// Any other byte stands for the letter at its value modulo 9 in "krdDszbix".
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "game_harness.h"

namespace ks::fuzz {
namespace {

class ByteReader {
  public:
    explicit ByteReader(std::string_view bytes) : bytes_(bytes) {}
    bool empty() const { return bytes_.empty(); }
    unsigned char take() {
        if (bytes_.empty()) return 0;
        const auto byte = static_cast<unsigned char>(bytes_.front());
        bytes_.remove_prefix(1);
        return byte;
    }
    std::string_view take(std::size_t count) {
        const std::string_view taken = bytes_.substr(0, count);
        bytes_.remove_prefix(taken.size());
        return taken;
    }

  private:
    std::string_view bytes_;
};

void step(GameHarness& h, ByteReader& in) {
    constexpr std::string_view kCommands = "krdDszbix";
    char command = static_cast<char>(in.take());
    if (kCommands.find(command) == std::string_view::npos)
        command = kCommands[static_cast<unsigned char>(command) % kCommands.size()];
    switch (command) {
        case 'k':
            h.pressKey(in.take() % 49 + 1);
            break;
        case 'r': {
            const int k = in.take() % 72;
            const int n = h.numbers()[static_cast<std::size_t>(k)];
            h.pressKey(n == 0 ? k % 49 + 1 : n);
            break;
        }
        case 'd':
            h.deleteLastNumber();
            break;
        case 'D':
            h.deleteAllNumbers();
            break;
        case 's':
            h.editStake(in.take(in.take() % 64));
            break;
        case 'z':
            h.drawWith(sevenDistinct(in.take(7)), [&] { h.game.click(id::DrawButton); });
            break;
        case 'b':
            h.resetBalance();
            break;
        case 'i': {
            constexpr std::array<int, 5> kImpossible{0, 50, -1, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()};
            const Numbers before = h.numbers();
            const std::size_t messages = h.host.messages.size();
            h.game.pressKey(kImpossible[in.take() % kImpossible.size()]);
            FUZZ_CHECK(h.numbers() == before && h.host.messages.size() == messages, "");
            break;
        }
        case 'x': {
            const unsigned char which = in.take();
            const Id target = which % 3 == 0   ? id::cell(which % 72)
                              : which % 3 == 1 ? id::StakePerDraw
                                               : id::classLabel(which % kPrizeClasses);
            const std::string before = h.text(target);
            h.editText(target, in.take(in.take() % 16));
            FUZZ_CHECK(h.text(target) == before, before);
            break;
        }
    }
    h.checkInvariants();
}

}  // namespace
}  // namespace ks::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace ks::fuzz;
    GameHarness h;
    ByteReader in(std::string_view(reinterpret_cast<const char*>(data), size));
    while (!in.empty()) step(h, in);
    h.drawWith(sevenDistinct({}), [&] { h.game.draw(); });
    h.checkInvariants();
    return 0;
}
