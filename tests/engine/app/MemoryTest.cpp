#include "engine/app/Memory.h"

#include <unistd.h>

#include <fstream>
#include <memory>
#include <thread>
#include <vector>

#include "support/EngineTest.h"

namespace {

double residentMb() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

/// What stays resident of a picture of so many megabytes that was decoded and dropped after another
/// one had come and gone, with a small block taken in between, as a screen's loads leave them.
double keptOfADroppedPicture(int megabytes) {
    const std::size_t size = std::size_t(megabytes) << 20;
    std::make_unique<std::vector<std::uint8_t>>(size).reset();
    const double before = residentMb();
    auto picture = std::make_unique<std::vector<std::uint8_t>>(size - 4096);
    const auto small = std::make_unique<std::vector<std::uint8_t>>(64);
    picture.reset();
    return residentMb() - before;
}

/// With the engine running, as every program of the game has it.
class FreedMemory : public EngineTest {};

TEST_F(FreedMemory, ADroppedPictureGoesBackToTheSystemFromAnyThread) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the sanitizer holds freed memory back on purpose";
#endif
    for (const int megabytes : {1, 4, 16}) {
        for (const bool ownThread : {false, true}) {
            double kept = 0;
            if (ownThread) {
                std::thread([&] { kept = keptOfADroppedPicture(megabytes); }).join();
            } else {
                kept = keptOfADroppedPicture(megabytes);
            }
            EXPECT_LT(kept, 0.5) << megabytes << " MB" << (ownThread ? " on a thread" : "");
        }
    }
}

}  // namespace
