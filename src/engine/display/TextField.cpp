/*
 * Lays text out in a box and draws it. The setters here mark the layout stale, and layOut renews
 * it when the text is drawn or measured. It breaks the text into rows at ever smaller sizes until
 * they fit, then moves the letters from their place in the row to their place in the box.
 */
#include "engine/display/TextField.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace {

constexpr double LINE_HEIGHT = 1.15;  // ems
constexpr double SMALLEST_SIZE = 5;

// Takes the first character off the text; a byte that is not UTF-8 reads as itself.
char32_t takeCharacter(std::string_view& text) {
    if (text.empty()) return 0;
    const auto lead = static_cast<unsigned char>(text.front());
    // The leading ones of the first byte give the length: C3 A9 has two, so 3 << 6 | 0x29 makes
    // 233.
    const auto length = static_cast<std::size_t>(std::countl_one(lead));
    if (length < 2 || length > 4 || length > text.size()) {
        text.remove_prefix(1);
        return lead;
    }
    char32_t code = lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) code = code << 6 | (text[i] & 0x3F);
    text.remove_prefix(length);
    return code;
}

// The share of the spare room that goes before the text.
template <class Align>
double share(Align align) {
    return static_cast<int>(align) / 2.0;
}

}  // namespace

TextField::TextField(double width, double height, std::string_view text, std::string fontName,
                     double fontSize, Color color)
    : content(text), face(std::move(fontName)), size(fontSize), fill(color) {
    setBoxSize(width, height);
}

void TextField::setText(std::string_view text) {
    if (text == content) return;
    content = text;
    stale = true;
}

void TextField::setFont(std::string fontName, double fontSize) {
    face = std::move(fontName);
    size = fontSize;
    font = nullptr;
    stale = true;
    boundsChanged();
}

void TextField::setHAlign(HAlign align) {
    hAlign = align;
    stale = true;
}

void TextField::setVAlign(VAlign align) {
    vAlign = align;
    stale = true;
}

void TextField::setBoxSize(double width, double height) {
    box = {0, 0, width, height};
    stale = true;
    boundsChanged();
}

Rect TextField::textBounds() {
    layOut();
    return used;
}

bool TextField::breakIntoRows(double fontSize) {
    letters.clear();
    rows.assign(1, {0, 0});
    bool fits = true;
    double x = 0;
    std::size_t wordStart = 0;  // the first letter after the row's last space
    double widthBeforeWord = 0;

    std::string_view rest = content;
    for (char32_t code = takeCharacter(rest), next; code; code = next) {
        next = takeCharacter(rest);
        if (code == '\n') {
            rows.push_back({wordStart = letters.size(), x = 0});
            continue;
        }
        if (code != ' ') letters.push_back({code, {x, 0}});
        x += font->advance(code, next) * fontSize;
        if (code == ' ') {
            wordStart = letters.size();
            // Spaces move x but not the row's width, so those at a row's end do not count when it
            // is aligned.
            widthBeforeWord = rows.back().width;
            continue;
        }
        // A word that starts its row has nowhere to go: if it is too wide it stays, and the size
        // does not fit.
        if (x > box.width && wordStart > rows.back().first) {
            // Say the box is 100 wide, a letter 30 and a space 10. In "aa bb" the last b reaches
            // 130, so the second word moves back by 70; the first row keeps a width of 60, and so
            // does the second.
            const double shift = letters[wordStart].pen.x;
            for (std::size_t i = wordStart; i < letters.size(); ++i) letters[i].pen.x -= shift;
            x -= shift;
            rows.back().width = widthBeforeWord;
            rows.push_back({wordStart, 0});
        }
        rows.back().width = x;
        fits = fits && x <= box.width;
    }
    // One row may stand in a box as low as its capitals.
    const double further = double(rows.size() - 1);
    const double ems = further > 0 ? 1 + further * LINE_HEIGHT : font->capHeight();
    return fits && ems * fontSize <= box.height;
}

void TextField::layOut() {
    if (!font) font = Font::find(face);
    // Without a font the layout stays stale and is tried again at the next call.
    if (!stale || !font) return;
    stale = false;

    fittedSize = size;
    while (!breakIntoRows(fittedSize) && fittedSize > SMALLEST_SIZE) {
        // From 12.5 the size goes to 12, then 11; at 5 or less the rows are kept whether they fit
        // or not.
        fittedSize = std::ceil(fittedSize) - 1;
    }

    const double rowHeight = LINE_HEIGHT * fittedSize;
    const double height = rowHeight * double(rows.size());
    const double spare = box.height - height;
    // Rows too high for the box stick out equally above and below, whatever the alignment.
    const double top = spare * (spare < 0 ? 0.5 : share(vAlign));
    // Centres the capitals in the row: in a row of 23 with capitals of 14 the baseline lies 18.5
    // down, which leaves 4.5 above and below them.
    double baseline = top + (rowHeight + font->capHeight() * fittedSize) / 2;
    double widest = 0;
    for (std::size_t r = 0; r < rows.size(); ++r, baseline += rowHeight) {
        const double left = (box.width - rows[r].width) * share(hAlign);
        const std::size_t end = r + 1 < rows.size() ? rows[r + 1].first : letters.size();
        for (std::size_t i = rows[r].first; i < end; ++i) letters[i].pen += {left, baseline};
        widest = std::max(widest, rows[r].width);
    }
    used = {(box.width - widest) * share(hAlign), top, widest, height};
}

void TextField::draw(Renderer& renderer, const DrawState& state) {
    layOut();
    if (font) font->draw(renderer, state, letters, {fittedSize, fill});
}
