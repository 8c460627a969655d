/*
 * Builds the six pages of the guide as data. Each page is a heading taken from kHeadings and a
 * list of TextLabels, each giving a place, a size and a text. Small helpers fix the left edge, and
 * for terms the width and height, of each kind of label, so the page builders give only tops,
 * sizes and text. pages() builds all pages once and keeps them; versionLine() and pageLabel() give
 * the texts that depend on the build's version and on the page count.
 */
#include "ui/windows/guide_pages.h"

#include "game/guide_headings.h"

namespace ks::guide {
namespace {

// Pages 1 and 3 to 5 are running text, all starting at the same left edge.
constexpr int kTextLeft = 360;
// Page 2 is a list: the key in bold, its explanation beside it.
constexpr int kTermLeft = 480;
// The term column ends at 480 + 2655 = 3135, leaving 105 before the explanation column at 3240.
constexpr int kTermWidth = 2655;
constexpr int kExplanationLeft = 3240;
// 3240 + 7695 = 10935, the same right edge as a 10575-wide paragraph from kTextLeft (360 + 10575),
// so the list page and the text pages end at one edge.
constexpr int kExplanationWidth = 7695;
// The height given to every one-line label on every page; the taller labels have heights such as
// 495, 735, 975 or 1215.
constexpr int kOneLine = 255;

// Only the top, size and text vary; the left edge is the shared kTextLeft, and the fields not
// given keep their defaults.
TextLabel paragraph(int top, int width, int height, std::string_view text) {
    return {kTextLeft, top, width, height, text};
}

// Like paragraph(), but it also passes true in the place where term() passes its true for the bold
// key.
TextLabel boldParagraph(int top, int width, int height, std::string_view text) {
    return {kTextLeft, top, width, height, text, true};
}

// Always one line high at the fixed term column; each call in keypad() gets the same top as its
// explanation, so the two share a row.
TextLabel term(int top, std::string_view text) {
    return {kTermLeft, top, kTermWidth, kOneLine, text, true};
}

// This overload takes an explicit width for a label that must stay narrower than the column, as at
// top 1320, where 3240 + 6975 ends at 10215.
TextLabel explanation(int top, int width, int height, std::string_view text) {
    return {kExplanationLeft, top, width, height, text};
}

// Most explanations use the full column width and give only their height.
TextLabel explanation(int top, int height, std::string_view text) {
    return explanation(top, kExplanationWidth, height, text);
}

// The about page: big centred lines across the whole page.
TextLabel bigLine(int top, std::string_view text) {
    // Spans the same 10575 as the widest paragraphs and is 615 high; with tops 1680, 2520, 3480
    // and 4440, the gaps between lines come to 225, 345 and 345.
    return {kTextLeft, top, 10575, 615, text, true, true, 24.0, true};
}

// Tops increase down the page, and each label ends before the next begins, e.g. 2760 + 1215 = 3975
// before 4320; a label made taller needs the tops below it moved down.
Page general() {
    return {
        kHeadings[0],
        {
            paragraph(600, 9495, 255,
                      "Kugelsturm ist eine Anwendung zur realistischen Simulation des "
                      "Lottospiels."),
            boldParagraph(1080, 10575, 495,
                          "Bei diesem Spiel geht es nicht darum, mit Hilfe des Computers "
                          "Zufallszahlen zu ermitteln, die Sie dann am nächsten Samstag im echten "
                          "Lotto spielen."),
            boldParagraph(1920, 9375, 495,
                          "Die Idee des Spiels ist, auf spielerische Weise und innerhalb weniger "
                          "Minuten herauszufinden, wie Ihre Gewinnchancen im Lotto in den "
                          "kommenden Monaten, Jahren oder Jahrzehnten aussehen."),
            paragraph(2760, 10335, 1215,
                      "Wenn Sie Lotto spielen, sehen Sie den Sinn sofort: Sie füllen wie gewohnt "
                      "einen Spielschein aus (Samstagslotto, Normalschein), mit bis zu 12 "
                      "Tippreihen pro Ziehung wie im echten Lotto. Dann führen Sie eine Ziehung "
                      "durch und sehen auf einen Blick, ob Ihre Zahlen erfolgreich waren. Neue "
                      "Ziehungen können Sie innerhalb von Sekunden immer wieder durchführen und "
                      "dabei beobachten, wie sich Ihre Gewinnstatistik entwickelt: Lotto im "
                      "Zeitraffer !"),
            boldParagraph(
                4320, 10695, 495,
                "Wenn Sie länger mit dem Programm spielen, werden Sie bestimmte "
                "Gesetzmäßigkeiten des Lottos entdecken, die sehr interessant sind. Diese "
                "herauszufinden, bleibt Ihnen selbst überlassen."),
            paragraph(5160, 10575, 975,
                      "Die vom Computer ermittelten \"Lottozahlen\" sind genauso zufällig wie "
                      "bei einer echten Ziehung. Sie werden in keiner Weise manipuliert und "
                      "hängen auch in keiner Weise von den eingegebenen Zahlen ab. Die mit "
                      "Kugelsturm erzielten \"Gewinne\" entsprechen also voll und ganz einer "
                      "realistischen Ziehung."),
        },
    };
}

// Rows with a one-line explanation lie 360 apart (600, 960, 1320); after a taller explanation the
// next row starts lower, e.g. 1320 + 975 = 2295 before 2400. The last row ends at 6000 + 255 =
// 6255, the lowest text of any page.
Page keypad() {
    return {
        kHeadings[1],
        {
            term(600, "Tasten 1 - 49:"),
            explanation(600, kOneLine, "Hiermit geben Sie \"Ihre Glückszahlen\" ein."),
            term(960, "Anleitung:"),
            explanation(960, kOneLine, "Diese Anleitung."),
            term(1320, "Einstellungen:"),
            explanation(1320, 6975, 975,
                        "Im Hauptfenster erscheinen an Stelle des Spielscheins die Einstellungen, "
                        "in denen Sie den voreingestellten Einsatz für ein Spiel und die "
                        "Gewinnquoten nach Belieben verändern können. "
                        "Voreingestellt sind die durchschnittlichen Gewinnquoten aller "
                        "Ziehungen des Jahres 1997."),
            term(2400, "Letzte Zahl löschen:"),
            explanation(2400, 735,
                        "Mit dieser Taste korrigieren Sie Eingabefehler: Sie löscht die "
                        "zuletzt eingegebene Zahl, etwa eine, die doppelt in einer Tippreihe "
                        "steht. Erneutes Drücken löscht die davor eingegebene Zahl usw."),
            term(3240, "Alle Zahlen löschen:"),
            explanation(3240, kOneLine,
                        "Bewirkt, daß alle Zahlen, die Sie bisher eingegeben haben, gelöscht "
                        "werden."),
            term(3600, "Ziehungsstatistik:"),
            explanation(3600, 495,
                        "Es erscheint ein Fenster, in dem Sie nachsehen können, welche Zahl wie "
                        "häufig gezogen worden ist."),
            term(4200, "Ziehungsstatistik löschen:"),
            explanation(4200, kOneLine, "Löscht die Ziehungsstatistik."),
            term(4560, "Bilanz löschen:"),
            explanation(4560, kOneLine, "Löscht die gesamte bisherige Gewinnbilanz."),
            term(4920, "Beenden:"),
            explanation(4920, kOneLine,
                        "Beendet das Programm. Eingegebene Zahlen und Gewinne werden nicht "
                        "gespeichert !"),
            term(5280, "Start:"),
            explanation(5280, kOneLine,
                        "Im automatischen Spielmodus wird hiermit das Programm gestartet."),
            term(5640, "Ziehen:"),
            explanation(5640, kOneLine, "Im manuellen Spielmodus wird eine Ziehung ausgeführt."),
            term(6000, "Stop:"),
            explanation(6000, kOneLine, "Stoppt das Spiel im automatischen Spielmodus."),
        },
    };
}

// The widest paragraphs here are 10695 wide and end at 11055, 120 past the 10935 edge of the list
// page.
Page preparation() {
    return {
        kHeadings[2],
        {
            paragraph(600, 10695, 495,
                      "Machen Sie sich zuerst mit der Oberfläche vertraut. Außer den "
                      "Einstellungen und der Ziehungsstatistik, die Sie eigens aufrufen, sehen "
                      "Sie alle Ein- und Ausgaben im Hauptfenster, und die meisten Funktionen "
                      "erklären sich von selbst."),
            paragraph(1320, 8175, 495,
                      "Auf der linken Seite befindet sich eine Tastatur, die etwas an einen "
                      "Taschenrechner erinnert. Hiermit steuern Sie das gesamte Programm."),
            paragraph(2040, 10695, 735,
                      "Unter \"Einstellungen\" legen Sie fest, wie hoch die zu erwartenden "
                      "Gewinne sind und was ein Spiel kostet. Die Kosten beziehen sich auf ein "
                      "Spiel (eine Tippreihe mit 6 Zahlen), nicht auf den ganzen Spielschein; "
                      "dessen Kosten ergeben sich aus der Anzahl der Tippreihen."),
            paragraph(3000, 10695, 975,
                      "( Bei den Gewinnquoten ist ein Kompromiß nötig: Im echten Lotto werden sie "
                      "erst nach einer Ziehung festgelegt, das Programm kann aber nur mit vorher "
                      "festgelegten Quoten arbeiten. Deshalb sind die durchschnittlichen Quoten "
                      "von 1997 voreingestellt, als annehmbarer und realistischer Kompromiß )."),
            paragraph(4200, 10575, 975,
                      "Die Zahlen geben Sie mit der Tastatur (1 - 49) ein; sie erscheinen in den "
                      "Tippreihen (1 - 12) in der Mitte des Bildschirms. Mindestens eine "
                      "Tippreihe muß vollständig sein, bevor das Spiel beginnen kann. "
                      "Unvollständige Tippreihen und doppelte Zahlen innerhalb einer Tippreihe "
                      "führen zu einer Fehlermeldung."),
            paragraph(5400, 10575, 495,
                      "Am eindrucksvollsten ist das Programm, wenn alle 12 Tippreihen ausgefüllt "
                      "sind. Das entspricht einem vollständig ausgefüllten Samstagslottoschein "
                      "(Normalschein)."),
        },
    };
}

// Seven paragraphs; the last ends at 4920 + 735 = 5655.
Page manualMode() {
    return {
        kHeadings[3],
        {
            paragraph(600, 10575, 255,
                      "Das Programm ist standardmäßig auf den manuellen Spielmodus eingestellt."),
            paragraph(1080, 10575, 735,
                      "Sind alle Zahlen eingegeben, wird mit einem Klick auf \"Ziehen\" eine "
                      "Ziehung durchgeführt: In den Zahlenfeldern oben auf dem Bildschirm "
                      "erscheinen sieben Zufallszahlen, die sechs Lottozahlen und die "
                      "Zusatzzahl."),
            paragraph(2040, 10575, 735,
                      "Die gezogenen Zahlen werden mit den eingegebenen verglichen. "
                      "Übereinstimmende Zahlen in den Tippreihen färben sich gelb, die "
                      "Zusatzzahl lila. Drei oder mehr richtige Lottozahlen (ohne die Zusatzzahl) "
                      "in einer Tippreihe ergeben einen \"Gewinn\", der auf der rechten Seite "
                      "angezeigt und gleichzeitig in die "
                      "Bilanz übernommen wird."),
            paragraph(3000, 10575, 255,
                      "( Das kleine Meldungsfenster, das einen Gewinn kommentiert, verschwindet "
                      "bei der nächsten Ziehung wieder )."),
            paragraph(3480, 10575, 735,
                      "Nach einer Ziehung können Sie neue Zahlen eingeben, die Einstellungen "
                      "ändern oder einfach eine neue Ziehung durchführen; letzteres ist zu "
                      "empfehlen, denn die meisten Lottospieler spielen ohnehin immer dieselben "
                      "Zahlen."),
            paragraph(4440, 10575, 255,
                      "Bei Wiederholtem Klicken auf \"Ziehen\" können Sie beobachten, wie sich "
                      "Ihre Gewinnbilanz entwickelt."),
            paragraph(4920, 10695, 735,
                      "Währenddessen zeigt die \"Ziehungsstatistik\", wie oft jede Zahl gezogen "
                      "wurde. Im Lotto gilt ganz besonders das \"Gesetz der großen Zahlen\": Je "
                      "mehr Ziehungen, desto kleiner wird der relative Unterschied zwischen der "
                      "am häufigsten und der am seltensten gezogenen Zahl."),
        },
    };
}

// The 1095-high example paragraph at 3960 ends at 5055, leaving 105 before the next one at 5160.
Page automaticMode() {
    return {
        kHeadings[4],
        {
            paragraph(600, 10695, 495,
                      "Im automatischen Spielmodus macht Kugelsturm seinem Namen alle Ehre, denn "
                      "hier wird die Leistung des Computers voll ausgenutzt, und Sie können mit "
                      "höchster Geschwindigkeit Lotto spielen."),
            paragraph(1320, 10695, 975,
                      "Wählen Sie nach der Eingabe der Zahlen die Option für den automatischen "
                      "Spielmodus (\"Auto\"). \"Ziehen\" ist dann gesperrt, \"Start\" und "
                      "\"Stop\" sind freigegeben, ebenso die Kontrollfelder, mit denen Sie "
                      "festlegen, ob und bei welchem Ergebnis das Spiel anhalten soll."),
            paragraph(2520, 10215, 1215,
                      "Nach einem Klick auf \"Start\" führt das Programm eine Ziehung nach der "
                      "anderen selbst durch, ohne daß Sie \"Ziehen\" drücken müssen. Es läuft, "
                      "bis Sie \"Stop\" drücken oder eine Bedingung der Kontrollfelder erfüllt "
                      "ist. Andernfalls spielt es 100 Jahre durch (das dauert nur "
                      "wenige Sekunden) und hält dann an. Kaum jemand spielt wohl länger als 100 "
                      "Jahre ohne Pause Lotto, "
                      "jedenfalls nicht freiwillig."),
            paragraph(3960, 10575, 1095,
                      "Ein Beispiel: Alle Zahlen sind eingegeben, der automatische Spielmodus ist "
                      "gewählt, und das Kontrollfeld für vier Richtige ist angekreuzt. Das "
                      "Programm stoppt genau dann, wenn eine Tippreihe zum ersten Mal vier "
                      "Richtige erreicht. Nun können Sie in aller Ruhe ablesen, welche Zahlen "
                      "erfolgreich waren, und mit einem Klick auf \"Start\" geht das Spiel "
                      "weiter."),
            paragraph(5160, 10575, 255,
                      "In diesem Spielmodus wird sehr schön deutlich, wie groß die Chancen auf "
                      "einen Haupttreffer sind. Sie werden sehen:"),
            boldParagraph(5520, 10575, 255,
                          "\"Sechs Richtige\" lassen sich auch auf diese Weise kaum erzwingen."),
            paragraph(5880, 10575, 255, "Und jetzt viel Spaß und viel \"Glück\" mit Kugelsturm !"),
        },
    };
}

// The view passed to bigLine() for the version refers to the static string that versionLine()
// keeps for the whole run, not to a temporary.
Page about() {
    return {
        kHeadings[5],
        {
            bigLine(1680, "Kugelsturm"),
            bigLine(2520, versionLine()),
            bigLine(3480, "Samstagslotto im Zeitraffer"),
            bigLine(4440, kMaker),
        },
    };
}

}  // namespace

// Built on the first call and kept until the program ends; C++ runs this first initialisation only
// once, even when several threads call at the same time. The array's order is the page order, and
// each builder takes the kHeadings entry at its own index, 0 to 5.
const std::array<Page, kPageCount>& pages() {
    static const std::array<Page, kPageCount> all{
        general(), keypad(), preparation(), manualMode(), automaticMode(), about(),
    };
    return all;
}

// Worked out once from KUGELSTURM_VERSION and kept, so every call returns the same string.
const std::string& versionLine() {
    // "1.0.0" is written "Version 1.0": major and minor number.
    static const std::string line = [] {
        const std::string_view full = KUGELSTURM_VERSION;
        // The second search starts just past the first dot. With only one dot it gives npos, and
        // substr() keeps the whole string. With no dot at all, npos + 1 wraps to 0, the second
        // search also finds nothing, and again the whole string is kept.
        const auto minorEnd = full.find('.', full.find('.') + 1);
        // With "2.3.4" the second dot is at index 3, which gives "Version 2.3".
        return "Version " + std::string(full.substr(0, minorEnd));
    }();
    return line;
}

// For page 3 this gives "Seite 3 / " followed by kPageCount; the number is written as given, with
// no range check.
std::string pageLabel(int page) {
    return "Seite " + std::to_string(page) + " / " + std::to_string(kPageCount);
}

}  // namespace ks::guide
