// The entry point of every test program. A crash or a hang ends the program with the name of the test at fault.
#include <windows.h>

#include <gmock/gmock.h>
#include <ole2.h>

#include <array>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <span>
#include <thread>

#include "support/Watchdog.h"

namespace veyra {
namespace {

using Clock = std::chrono::steady_clock;

// Checked once a second by the thread in Watchdog, so a hang is reported up to about a second
// late.
constexpr std::chrono::seconds kTimeLimit{90};
constexpr size_t kStackDepth = 24;

// Atomic because the test thread moves it while the watchdog thread reads it. It starts at program
// load, so the setup in main is timed as well.
std::atomic<Clock::time_point> deadline = Clock::now() + kTimeLimit;
// A fixed buffer, so that reporting a crash needs no allocation for the step's text.
std::array<char, 200> currentStep{};

// Ending the process this way runs no destructors and flushes no streams, hence the explicit
// flush. Outside a test there is no test info, and "(no test)" is printed.
[[noreturn]] void EndProgram(const char* reason) {
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    std::printf("[  FAILED  ] %s.%s %s %s\n", test ? test->test_suite_name() : "(no test)", test ? test->name() : "",
                reason, currentStep.data());
    std::fflush(stdout);
    TerminateProcess(GetCurrentProcess(), EXIT_FAILURE);
    std::_Exit(EXIT_FAILURE);
}

void PrintStack() {
    std::array<void*, kStackDepth> frames{};
    // Skips one frame, that of this function.
    const size_t count = CaptureStackBackTrace(1, frames.size(), frames.data(), nullptr);
    for (void* frame : std::span(frames).first(count)) std::printf("stack: %p\n", frame);
}

// Vectored, because the control replaces the unhandled-exception filter while it raises an event.
LONG WINAPI OnException(EXCEPTION_POINTERS* pointers) {
    const EXCEPTION_RECORD& record = *pointers->ExceptionRecord;
    const char* reason = nullptr;
    switch (record.ExceptionCode) {
        case EXCEPTION_ILLEGAL_INSTRUCTION: reason = "crashed: undefined behaviour"; break;
        case EXCEPTION_INT_DIVIDE_BY_ZERO: reason = "crashed: division by zero"; break;
        // Ends at once, since walking the stack would need more of the stack that has run out.
        case EXCEPTION_STACK_OVERFLOW: EndProgram("crashed: stack overflow");
        case EXCEPTION_ACCESS_VIOLATION: reason = "crashed: access violation"; break;
        // Other exceptions, C++ ones among them, go on to their own handlers.
        default: return EXCEPTION_CONTINUE_SEARCH;
    }
    // The faulting address comes first, as the walk starts inside the handler.
    std::printf("stack: %p\n", record.ExceptionAddress);
    PrintStack();
    EndProgram(reason);
}

void OnAbort(int /*signal*/) {
    PrintStack();
    EndProgram("aborted");
}

class Watchdog : public testing::EmptyTestEventListener {
public:
    Watchdog() {
        // Detached, because the loop has no way out but the end of the program.
        std::thread([] {
            while (Clock::now() < deadline.load()) std::this_thread::sleep_for(std::chrono::seconds(1));
            EndProgram("hangs");
        }).detach();
    }

    void OnTestStart(const testing::TestInfo& /*test*/) override { NoteProgress(""); }
};

}  // namespace

void NoteProgress(std::string_view step) {
    deadline = Clock::now() + kTimeLimit;
    // Copies at most 199 characters; the number copied is also the place of the closing zero.
    currentStep[step.copy(currentStep.data(), currentStep.size() - 1)] = 0;
}

}  // namespace veyra

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    // The listener list takes ownership of the watchdog.
    testing::UnitTest::GetInstance()->listeners().Append(new veyra::Watchdog);
    AddVectoredExceptionHandler(TRUE, veyra::OnException);
    std::signal(SIGABRT, veyra::OnAbort);

    if (FAILED(OleInitialize(nullptr))) veyra::EndProgram("cannot start OLE");
    const int status = RUN_ALL_TESTS();
    OleUninitialize();
    return status;
}
