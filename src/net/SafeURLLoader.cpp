/*
 * Reads the text at once, in the constructor, but leaves the answer to a timer, so that no handler
 * runs before `load` has returned.
 */
#include "net/SafeURLLoader.h"

#include <vector>

#include "engine/app/AppFolder.h"
#include "engine/formats/ContentError.h"

namespace {
// Owns each loader made by `load` until it answers.
std::vector<std::shared_ptr<SafeURLLoader>> pinned;
}

std::shared_ptr<SafeURLLoader> SafeURLLoader::load(const std::string& url, Handler onResponse,
                                                   Handler onError) {
    return pinned.emplace_back(
        std::make_shared<SafeURLLoader>(url, std::move(onResponse), std::move(onError)));
}

SafeURLLoader::SafeURLLoader(const std::string& url, Handler onResponse, Handler onError) {
    try {
        data = AppFolder::readText(url);
    } catch (const ContentError& failure) {
        error = failure.what();
    }
    answer.start(0, {this, [this, handler = error.empty() ? onResponse : onError] {
                         // Unpinned before the handler runs; the loader lasts until the call
                         // returns because its callback holds a shared reference.
                         std::erase_if(pinned, [this](const auto& p) { return p.get() == this; });
                         handler(*this, error.empty() ? data : error);
                     }});
}
