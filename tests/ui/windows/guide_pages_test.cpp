/*
 * Checks the fixed content of the guide's pages without opening a window. drawnOn turns one page
 * from pages() into Drawn records (heading, page label, text labels), and allDrawn adds the two
 * top lines and every page. The fit test measures each record with the design font inside its box
 * after conversion from twips to pixels. The other tests check that boxes stay on the page and
 * apart, and pin headings, page labels, the key table on page 2 and the about page.
 */
#include "ui/windows/guide_pages.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QRect>
#include <QString>

#include <array>
#include <string>
#include <vector>

#include "ui/common/fonts.h"
#include "ui/common/twips.h"

namespace ks::guide {
namespace {

// One text drawn on a page, with everything needed to measure it.
struct Drawn {
    std::string what;  // for failure messages
    TwipsBox box;
    QString text;
    double points;
    ui::FontStyle style;
    bool centred;
};

// Passes the explicit length, because a string_view need not end in a null character.
QString qt(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Heading, page label and every text label of one page (1-based).
std::vector<Drawn> drawnOn(int page) {
    // Pages are numbered from 1 here, so page 1 is index 0; at() throws std::out_of_range for page
    // 0 or a page past the last.
    const Page& p = pages().at(static_cast<std::size_t>(page - 1));
    const std::string where = "page " + std::to_string(page) + ": ";
    // The heading is left-aligned and the page label centred; both get their own fixed box and
    // point size rather than values from the page.
    std::vector<Drawn> drawn{
        {where + "heading", kHeadingBox, qt(p.heading), kHeadingPoints, {true, false, true}, false},
        {where + "page label",
         kPageLabelBox,
         QString::fromStdString(pageLabel(page)),
         kPageLabelPoints,
         {true},
         true},
    };
    for (const TextLabel& l : p.labels) {
        // The failure name carries at most the first 40 characters of the text; substr stops early
        // on shorter texts.
        drawn.push_back({where + std::string(l.text.substr(0, 40)),
                         {l.left, l.top, l.width, l.height},
                         qt(l.text),
                         l.points,
                         {l.bold, l.italic},
                         l.centred});
    }
    return drawn;
}

std::vector<Drawn> allDrawn() {
    // Both top lines are measured against the same box and size. They belong to no page, so only
    // the fit test sees them, not the overlap test.
    std::vector<Drawn> all{
        {"maker line",
         {0, 0, kTopLineWidth, kTopLineHeight},
         qt(kMakerShort),
         kTopLinePoints,
         {},
         true},
        {"year", {0, 0, kTopLineWidth, kTopLineHeight}, qt(kYear), kTopLinePoints, {}, true},
    };
    for (int page = 1; page <= kPageCount; ++page) {
        const auto drawn = drawnOn(page);
        all.insert(all.end(), drawn.begin(), drawn.end());
    }
    return all;
}

TEST(GuidePages, EveryTextFitsItsBoxAtTheSubstituteFont) {
    for (const Drawn& d : allDrawn()) {
        // The box is converted from twips to pixels before measuring.
        const QRect box = pixels(d.box);
        const QFontMetrics metrics(ui::designFont(ui::kSansFace, d.points, d.style));
        const int align = d.centred ? Qt::AlignHCenter : Qt::AlignLeft;
        // The height of 100000 leaves wrapping unlimited room, so the returned height is what the
        // wrapped text needs. Every text is wrapped here, including headings.
        const QRect needed = metrics.boundingRect(QRect(0, 0, box.width(), 100000),
                                                  Qt::TextWordWrap | align, d.text);
        // An empty text would always fit, so it fails on its own.
        EXPECT_FALSE(d.text.isEmpty()) << d.what;
        EXPECT_LE(needed.width(), box.width()) << d.what;
        EXPECT_LE(needed.height(), box.height()) << d.what;
    }
}

TEST(GuidePages, LabelsStayInsideThePageAndApartFromEachOther) {
    const QRect page = pixels(kPageBox);
    for (int p = 1; p <= kPageCount; ++p) {
        const auto drawn = drawnOn(p);
        for (std::size_t i = 0; i < drawn.size(); ++i) {
            // Every box, heading and page label included, must lie wholly inside the page box.
            EXPECT_TRUE(page.contains(pixels(drawn[i].box))) << drawn[i].what;
            // Starting at i + 1 compares each pair once; for n records that is n(n-1)/2 checks.
            for (std::size_t j = i + 1; j < drawn.size(); ++j) {
                EXPECT_FALSE(pixels(drawn[i].box).intersects(pixels(drawn[j].box)))
                    << drawn[i].what << " / " << drawn[j].what;
            }
        }
    }
}

TEST(GuidePages, HeadingsAndPageLabels) {
    const std::array<std::string_view, kPageCount> headings{
        "Allgemein:",
        "Tastatur:",
        "Vorbereitungen:",
        "Manueller Spielmodus:",
        "Automatischer Spielmodus:",
        "Über Kugelsturm:",
    };
    for (int p = 1; p <= kPageCount; ++p) {
        const auto index = static_cast<std::size_t>(p - 1);
        EXPECT_EQ(pages().at(index).heading, headings.at(index));
        // For example, page 3 must read "Seite 3 / 6"; the total is written out as 6.
        EXPECT_EQ(pageLabel(p), "Seite " + std::to_string(p) + " / 6");
    }
}

// Matches only on page, left, top and the whole text; width and height are not compared.
bool hasLabel(int page, int left, int top, std::string_view text) {
    for (const TextLabel& l : pages().at(static_cast<std::size_t>(page - 1)).labels) {
        if (l.left == left && l.top == top && l.text == text) return true;
    }
    return false;
}

TEST(GuidePages, FixedTextsStandAtTheirPlaces) {
    struct Case {
        int page, left, top;
        std::string_view text;
    };
    const Case cases[] = {
        {1, 360, 600,
         "Kugelsturm ist eine Anwendung zur realistischen Simulation des Lottospiels."},
        {2, 480, 600, "Tasten 1 - 49:"},
        {2, 3240, 600, "Hiermit geben Sie \"Ihre Glückszahlen\" ein."},
        {2, 480, 4200, "Ziehungsstatistik löschen:"},
        {2, 3240, 3240,
         "Bewirkt, daß alle Zahlen, die Sie bisher eingegeben haben, gelöscht werden."},
        {2, 3240, 4920,
         "Beendet das Programm. Eingegebene Zahlen und Gewinne werden nicht gespeichert !"},
        {3, 360, 1320,
         "Auf der linken Seite befindet sich eine Tastatur, die etwas an einen Taschenrechner "
         "erinnert. Hiermit steuern Sie das gesamte Programm."},
        {4, 360, 3000,
         "( Das kleine Meldungsfenster, das einen Gewinn kommentiert, verschwindet bei der "
         "nächsten Ziehung wieder )."},
        {4, 360, 4440,
         "Bei Wiederholtem Klicken auf \"Ziehen\" können Sie beobachten, wie sich Ihre "
         "Gewinnbilanz entwickelt."},
        {5, 360, 5160,
         "In diesem Spielmodus wird sehr schön deutlich, wie groß die Chancen auf einen "
         "Haupttreffer sind. Sie werden sehen:"},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(hasLabel(c.page, c.left, c.top, c.text)) << "page " << c.page << ": " << c.text;
    }
}

// Page 2 reads as a table: each key in bold with its explanation on the same line.
TEST(GuidePages, KeyListPairsEveryTermWithAnExplanation) {
    // Index 1 is page 2.
    const auto& labels = pages().at(1).labels;
    int terms = 0;
    for (const TextLabel& term : labels) {
        // Terms are the labels at left 480; explanations are at left 3240.
        if (term.left != 480) continue;
        ++terms;
        EXPECT_TRUE(term.bold) << term.text;
        // The term's box must end before the explanation column begins.
        EXPECT_LT(term.left + term.width, 3240) << term.text;
        bool paired = false;
        for (const TextLabel& e : labels) {
            paired = paired || (e.left == 3240 && e.top == term.top && !e.bold);
        }
        EXPECT_TRUE(paired) << term.text;
    }
    // Each term needs a non-bold label at 3240 on its own top, and the label count must be exactly
    // twice the terms; with 10 terms, 20 labels.
    EXPECT_EQ(terms * 2, static_cast<int>(labels.size()));
}

TEST(GuidePages, AboutPageShowsBigCentredLines) {
    // Index 5 is page 6, the last page.
    const auto& labels = pages().at(5).labels;
    ASSERT_EQ(labels.size(), 4u);
    // The four lines must come in this order, top to bottom.
    const int tops[] = {1680, 2520, 3480, 4440};
    for (std::size_t i = 0; i < labels.size(); ++i) {
        EXPECT_EQ(labels[i].top, tops[i]);
        EXPECT_TRUE(labels[i].bold && labels[i].italic && labels[i].centred) << labels[i].text;
        EXPECT_DOUBLE_EQ(labels[i].points, 24.0);
    }
}

}  // namespace
}  // namespace ks::guide
