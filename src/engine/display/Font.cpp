/*
 * Keeps fonts in a list in the order they were added, because the first one answers for unknown
 * names.
 */
#include "engine/display/Font.h"

#include <algorithm>
#include <vector>

namespace {

using Entry = std::pair<std::string, std::shared_ptr<Font>>;
std::vector<Entry> fonts;

}  // namespace

void Font::add(const std::string& name, std::shared_ptr<Font> font) {
    if (const auto found = std::ranges::find(fonts, name, &Entry::first); found != fonts.end()) {
        // Replacing in place keeps the font's rank, so a replaced first font remains the fallback.
        found->second = std::move(font);
    } else {
        fonts.emplace_back(name, std::move(font));
    }
}

std::shared_ptr<Font> Font::find(const std::string& name) {
    if (fonts.empty()) return nullptr;
    const auto found = std::ranges::find(fonts, name, &Entry::first);
    return (found == fonts.end() ? fonts.front() : *found).second;
}
