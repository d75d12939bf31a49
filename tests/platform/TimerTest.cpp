/*
 * Runs timers against the real clock while WaitUntil lets their ticks arrive. The handlers record
 * what happened, and the checks allow for imprecise system ticks.
 */
#include "platform/Timer.h"

#include <gmock/gmock.h>

#include <memory>
#include <stdexcept>

#include "support/Input.h"

namespace veyra {
namespace {

TEST(Timer, WaitsTheFirstIntervalOnceAfterEachStart) {
    std::vector<DWORD> ticks;
    cTimer timer([&] { ticks.push_back(GetTickCount()); });
    timer.SetFirstInterval(200);
    timer.SetInterval(-5);
    for (int start = 0; start < 2; ++start) {
        // The first entry is the moment of starting. The tick after it must take about 200 ms, and
        // the next eleven must average under 150 ms. The second round restarts a timer that still
        // runs and must wait again.
        ticks = {GetTickCount()};
        timer.StartTimer();
        ASSERT_TRUE(WaitUntil([&] { return ticks.size() > 12; }));
        EXPECT_GE(ticks[1] - ticks[0], 150U);
        EXPECT_LT(ticks[12] - ticks[1], 11 * 150U);
        EXPECT_TRUE(timer.IsRunning());
    }
}

TEST(Timer, AHandlerMayStopDestroyOrFailWithoutDisturbingTheOthers) {
    int failures = 0;
    int stops = 0;
    int ends = 0;
    cTimer failing([&] { throw std::runtime_error(std::to_string(++failures)); });
    std::unique_ptr<cTimer> ending;
    ending = std::make_unique<cTimer>([&] {
        // This destroys the timer while its handler runs. The next line still uses a capture, so
        // the handler must outlive its timer until it returns.
        ending.reset();
        ++ends;
    });
    cTimer stopping([&] {
        stopping.StopTimer();
        ++stops;
    });
    for (cTimer* timer : {&failing, ending.get(), &stopping}) {
        timer->SetInterval(1);
        timer->StartTimer();
    }
    ASSERT_TRUE(WaitUntil([&] { return failures >= 5; }));
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(stops, 1);
    EXPECT_FALSE(stopping.IsRunning());
}

}  // namespace
}  // namespace veyra
