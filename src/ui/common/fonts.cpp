/*
 * Maps the design's classic face names to Liberation and DejaVu fallbacks and builds fonts from a
 * face name, point size and style.
 */
#include "ui/common/fonts.h"

#include <QStringList>

namespace ks::ui {

void installFontSubstitutes() {
    // Substitutes are tried in list order.
    QFont::insertSubstitutions(kSansFace, {"Liberation Sans", "DejaVu Sans"});
    QFont::insertSubstitutions(kDrawFace, {"Liberation Serif", "DejaVu Serif"});
    QFont::insertSubstitutions(kTitleFace, {"Liberation Serif", "DejaVu Serif"});
}

QFont designFont(const char* face, double points, FontStyle style) {
    QFont font(QString::fromLatin1(face));
    font.setPointSizeF(points);
    font.setBold(style.bold);
    font.setItalic(style.italic);
    font.setUnderline(style.underline);
    return font;
}

}  // namespace ks::ui
