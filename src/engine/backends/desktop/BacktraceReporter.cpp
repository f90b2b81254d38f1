#include "engine/backends/desktop/BacktraceReporter.h"

#include <execinfo.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <string_view>

#include "engine/app/Log.h"

namespace {

constexpr std::size_t MAX_FRAMES = 64;

/// The handler's own stack, since the crash may be an overflow of the program's.
std::array<char, std::size_t{128} * 1024> handlerStack;

void onFatalSignal(int number) {
    constexpr std::string_view HEADING = "The game has crashed. Backtrace:\n";
    if (write(STDERR_FILENO, HEADING.data(), HEADING.size()) >= 0) {
        std::array<void*, MAX_FRAMES> frames;
        const int count = backtrace(frames.data(), frames.size());
        backtrace_symbols_fd(frames.data(), count, STDERR_FILENO);
    }
    std::raise(number);
}

}  // namespace

void BacktraceReporter::start(bool verbose) {
    // The first backtrace loads a library, which a signal handler must not do.
    void* frame = nullptr;
    backtrace(&frame, 1);

    stack_t stack{};
    if (sigaltstack(nullptr, &stack) == 0 && stack.ss_flags & SS_DISABLE) {
        stack = {.ss_sp = handlerStack.data(), .ss_size = handlerStack.size()};
        sigaltstack(&stack, nullptr);
    }

    struct sigaction action {};
    action.sa_handler = onFatalSignal;
    action.sa_flags = SA_ONSTACK | SA_RESETHAND;
    for (const int number : {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT}) {
        sigaction(number, &action, nullptr);
    }
    if (verbose) Log::warn("A crash will print a backtrace to stderr.");
}
