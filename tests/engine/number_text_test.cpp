/*
 * Tests the engine's number text. Currency and floating-point values are written in their shortest
 * form with a decimal comma. Numbers and amounts are read from text with white space around them;
 * malformed or out-of-range text is refused. Thousands are grouped with dots, and all of this must
 * come out the same under a German C library locale. The GermanLocale helper switches the process
 * locale for one test and restores it, and LOCPATH, when it is destroyed.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "engine/number_text.h"

namespace ks::text {
namespace {

TEST(NumberText, CurrencyInShortestGermanForm) {
    struct Case {
        std::int64_t raw;
        const char* text;
    };
    // Trailing zero decimals and the comma before them are dropped: raw 100000 is "10" and raw
    // 15000 is "1,5". Both ends of the int64 range come out whole.
    for (const Case c : {Case{12500, "1,25"}, Case{100000, "10"}, Case{-12500, "-1,25"},
                         Case{1600000, "160"}, Case{0, "0"}, Case{15000, "1,5"}, Case{1, "0,0001"},
                         Case{-1, "-0,0001"}, Case{18000000000, "1800000"},
                         Case{std::numeric_limits<std::int64_t>::min(), "-922337203685477,5808"},
                         Case{std::numeric_limits<std::int64_t>::max(), "922337203685477,5807"}}) {
        EXPECT_EQ(formatCurrency(Currency::fromRaw(c.raw)), c.text) << c.raw;
    }
}

TEST(NumberText, FloatingPointRoundedTo15DigitsAndShortest) {
    struct Case {
        double value;
        const char* text;
    };
    // 0.1 + 0.2 is slightly above 0,3 as a double, but rounded to 15 significant digits it reads
    // "0,3". 123456789012345678 keeps 15 digits, with zeros after them. -0.0 loses its sign.
    for (const Case c :
         {Case{160.0, "160"}, Case{10.0, "10"}, Case{0.1 + 0.2, "0,3"}, Case{-0.0, "0"},
          Case{-1e-20, "-0,00000000000000000001"}, Case{1.5, "1,5"},
          Case{1800000.0 * 12, "21600000"}, Case{123456789012345678.0, "123456789012346000"},
          Case{-2.5, "-2,5"}, Case{0.000123, "0,000123"}}) {
        EXPECT_EQ(formatNumber(c.value), c.text) << c.value;
    }
    EXPECT_EQ(formatWhole(-32768), "-32768");
    EXPECT_EQ(formatWhole(100000), "100000");
}

TEST(NumberText, ReadsDecimalCommaWithSurroundingWhiteSpace) {
    struct Case {
        const char* text;
        double value;
    };
    // A leading sign, a comma with no digits on one side, and spaces, tabs or line breaks around
    // the number are all accepted.
    for (const Case c :
         {Case{"1,25\r\n", 1.25}, Case{"  10,00\t", 10}, Case{"\r\n\r\n8500,00\r\n\r\n", 8500},
          Case{"-1,5", -1.5}, Case{"+2", 2}, Case{",5", 0.5}, Case{"5,", 5}, Case{"0", 0},
          Case{"-0", 0}, Case{"1800000,00\r\n", 1800000}}) {
        ASSERT_TRUE(readNumber(c.text)) << c.text;
        EXPECT_EQ(*readNumber(c.text), c.value) << c.text;
    }
}

// Well-formed numbers below the smallest double were once no number, so such a quota refused
// every draw (found by fuzz_amount_reader).
TEST(NumberText, NumbersTooSmallForADoubleReadAsZero) {
    // With 400 zeros after the comma, each value is far below the smallest double, which is about
    // 4,9e-324.
    const std::string zeros(400, '0');
    for (const std::string& tiny :
         {"0," + zeros + "4", "-0," + zeros + "1", "," + zeros + "9\r\n", "00000," + zeros + "5"}) {
        ASSERT_TRUE(readNumber(tiny)) << tiny.size();
        EXPECT_EQ(*readNumber(tiny), 0.0);
        // Zero without a sign, even for "-0,…1".
        EXPECT_FALSE(std::signbit(*readNumber(tiny)));
        // The fallback of 1 makes a refused text fail this check instead of passing it as zero.
        EXPECT_EQ(readAmount(tiny).value_or(Currency::whole(1)), Currency{});
    }
    // Still above zero: the smallest double.
    EXPECT_EQ(readNumber("0," + std::string(323, '0') + "5"),
              std::numeric_limits<double>::denorm_min());
}

TEST(NumberText, AmountsAreReadExactlyAndRoundedHalfToEven) {
    struct Case {
        const char* text;
        std::int64_t raw;
    };
    // Half a ten-thousandth goes to the even count: "0,00005" gives 0, "0,00015" gives 2,
    // "0,00025" gives 2, and "0,000150001", just above half, gives 2. Leading zeros do not count
    // against the range.
    for (const Case c : {Case{"1,25\r\n", 12500}, Case{"1,50", 15000}, Case{"0,00005", 0},
                         Case{"0,00015", 2}, Case{"0,000150001", 2}, Case{"0,00025", 2},
                         Case{"-0,00015", -2}, Case{"000000000000000000000000000001", 10000},
                         Case{"922337203685477,5807", std::numeric_limits<std::int64_t>::max()},
                         Case{"-922337203685477,5808", std::numeric_limits<std::int64_t>::min()}}) {
        ASSERT_TRUE(readAmount(c.text)) << c.text;
        EXPECT_EQ(readAmount(c.text)->raw(), c.raw) << c.text;
    }
}

TEST(NumberText, TextsThatAreNoNumberAreReportedAsSuch) {
    const std::string fiveThousandDigits(5000, '9');
    // Refused forms: empty or white-space-only text, a lone sign or comma, a doubled or trailing
    // sign, a decimal point, grouping, an exponent, hex, a unit after the number, bytes that are
    // no digits, spelled-out nan and inf, and a run of 5000 digits.
    for (const std::string& bad :
         {std::string(""), std::string(" "), std::string("\r\n"), std::string("abc"),
          std::string("1.5"), std::string("1,2,3"), std::string("- 5"), std::string("--5"),
          std::string("5-"), std::string("1 000"), std::string(","), std::string("-"),
          std::string("1e5"), std::string("0x10"), std::string("1,5 DM"), std::string("\xff\xfe"),
          std::string("nan"), std::string("inf"), fiveThousandDigits}) {
        EXPECT_FALSE(readNumber(bad)) << bad.substr(0, 20);
        EXPECT_FALSE(readAmount(bad)) << bad.substr(0, 20);
    }
    // Numbers that are well formed but do not fit the Currency range.
    for (const char* huge : {"922337203685477,5808", "1000000000000000", "99999999999999999999,5"})
        EXPECT_FALSE(readAmount(huge)) << huge;
}

// The German locale, whose decimal separator is the comma, for as long as the object lives: the
// system's when it is installed, else one compiled by localedef (Debian's "locales" package) into a
// temporary folder that LOCPATH points to.
class GermanLocale {
  public:
    // The locale's name is copied into a string, since a later setlocale may overwrite the text it
    // returned.
    GermanLocale() : saved_(std::setlocale(LC_ALL, nullptr)) {
        // An installed locale needs nothing else, and nothing else is undone later.
        if (std::setlocale(LC_ALL, kName)) return;
        std::string folder =
            (std::filesystem::temp_directory_path() / "kugelsturm-locale-XXXXXX").string();
        // mkdtemp fills in the XXXXXX in place with a unique name; if it fails there is no folder
        // to remove, and active() reports false.
        if (!mkdtemp(folder.data())) return;
        folder_ = folder;
        const std::string compile =
            "localedef -i de_DE -f UTF-8 '" + folder + "/" + kName + "' >/dev/null 2>&1";
        // localedef exits with 1 on mere warnings; whether the locale loads is what counts.
        if (std::system(compile.c_str()) == -1) return;
        if (const char* old = std::getenv("LOCPATH")) savedLocPath_ = old;
        // Set before the setlocale below, so the C library looks for the locale in the new folder.
        setenv("LOCPATH", folder.c_str(), 1);
        locPathSet_ = true;
        // The result is not checked here: active() tells whether the locale took.
        std::setlocale(LC_ALL, kName);
    }
    ~GermanLocale() {
        std::setlocale(LC_ALL, saved_.c_str());
        if (locPathSet_ && savedLocPath_)
            setenv("LOCPATH", savedLocPath_->c_str(), 1);
        else if (locPathSet_)
            unsetenv("LOCPATH");
        // Removal errors are collected instead of thrown, so the destructor never throws.
        std::error_code ignored;
        if (!folder_.empty()) std::filesystem::remove_all(folder_, ignored);
    }
    // A copy would restore the locale and LOCPATH, and remove the folder, a second time.
    GermanLocale(const GermanLocale&) = delete;
    GermanLocale& operator=(const GermanLocale&) = delete;

    // Judged by the decimal point the C library now uses, which holds for both the installed and
    // the compiled locale.
    bool active() const { return std::string_view(std::localeconv()->decimal_point) == ","; }

  private:
    static constexpr const char* kName = "de_DE.UTF-8";
    std::string saved_;
    std::string folder_;
    std::optional<std::string> savedLocPath_;
    bool locPathSet_ = false;
};

// Under a German C library locale, printf writes and strtod reads "1,25": texts must come out and
// be read the same whatever the machine's locale is.
TEST(NumberText, IgnoresTheMachineLocale) {
    // It lives to the end of the test, so every expectation below runs under the German locale.
    const GermanLocale german;
    if (!german.active())
        GTEST_SKIP() << "de_DE.UTF-8 is not installed and localedef could not compile it "
                        "(Debian: apt-get install locales)";
    // The expected texts are the same as under any other locale.
    EXPECT_EQ(formatNumber(1.25), "1,25");
    EXPECT_EQ(formatNumber(1800000.0 * 12), "21600000");
    EXPECT_EQ(formatCurrency(Currency::fromRaw(12500)), "1,25");
    EXPECT_EQ(readNumber("1,25").value_or(0), 1.25);
    EXPECT_EQ(readAmount("1,25").value_or(Currency{}), Currency::fromRaw(12500));
    EXPECT_FALSE(readNumber("1.25"));
}

TEST(NumberText, ThousandsGroupedInTheWholePartOnly) {
    struct Case {
        const char* plain;
        const char* grouped;
    };
    // Dots go every three digits leftward from the comma, in the whole part only. The sign and the
    // decimals are left as they are, and up to three whole digits get no dot.
    for (const Case c :
         {Case{"13983816", "13.983.816"}, Case{"-32726,38", "-32.726,38"}, Case{"999", "999"},
          Case{"-100", "-100"}, Case{"1000", "1.000"}, Case{"0,0000072", "0,0000072"},
          Case{"-1000000,12345", "-1.000.000,12345"}, Case{"0", "0"}})
        EXPECT_EQ(groupThousands(c.plain), c.grouped);
}

}  // namespace
}  // namespace ks::text
