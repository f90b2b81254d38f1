#pragma once

#include <atomic>
#include <exception>
#include <memory>
#include <string>
#include <thread>
#include <variant>
#include <vector>

#include "engine/formats/Xml.h"
#include "engine/render/Bitmap.h"

class Sound;

/// Files that are read and decoded on threads of their own. Destroying it stops them.
class AssetBatch {
public:
    struct File {
        std::string path;
        std::string name;  ///< Without folders and extension.
        std::variant<std::exception_ptr, Bitmap, XmlElement, std::shared_ptr<Sound>, Bytes> content;
    };

    /// Without `decodesPictures`, a picture's Bitmap has its size and no pixels.
    AssetBatch(const std::vector<std::string>& paths, bool decodesPictures);
    ~AssetBatch();

    /// From 0 to 1.
    double progress() const;

    /// Waits for every file.
    std::vector<File>& finish();

private:
    void work();
    void read(File& file) const;

    std::vector<File> files;
    bool decodes;
    std::atomic<std::size_t> started = 0;
    std::atomic<std::size_t> done = 0;
    std::vector<std::jthread> workers;
};
