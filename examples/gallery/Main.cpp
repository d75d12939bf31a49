// The gallery: gallery.exe [VeyraUI.ocx] [--screenshot FILE.png]
#include <cstdio>
#include <span>

#include "gallery/Planner.h"
#include "host/MessagePump.h"
#include "host/Screenshot.h"
#include "runtime/Error.h"

namespace veyra::gallery {
namespace {

struct Arguments {
    std::wstring library = Ocx::Path();
    std::wstring screenshot;
};

Arguments Parse(std::span<wchar_t*> words) {
    Arguments arguments;
    for (auto word = words.begin(); word != words.end(); ++word) {
        if (std::wstring_view(*word) != L"--screenshot") {
            arguments.library = *word;
        } else if (++word != words.end()) {
            arguments.screenshot = *word;
        } else {
            throw AutomationError(kErrInvalidCall);
        }
    }
    return arguments;
}

void Run(const Arguments& arguments) {
    constexpr std::chrono::milliseconds kTimeToAppear{600};
    const Ocx library(arguments.library);
    const Planner planner(library);
    Form& form = planner.MainForm();
    if (arguments.screenshot.empty()) return form.ShowModal();
    form.Show();
    PumpFor(kTimeToAppear);
    SaveScreenshot(ClientOnScreen(form.Handle()), arguments.screenshot);
}

}  // namespace
}  // namespace veyra::gallery

int WINAPI wWinMain(HINSTANCE, HINSTANCE, wchar_t*, int) {
    using namespace veyra;
    if (FAILED(OleInitialize(nullptr))) return EXIT_FAILURE;
    const HRESULT result = ComCall([] { gallery::Run(gallery::Parse(std::span(__wargv, __argc).subspan(1))); });
    if (FAILED(result)) std::fprintf(stderr, "The gallery failed with error 0x%08lX.\n", result);
    OleUninitialize();
    return SUCCEEDED(result) ? EXIT_SUCCESS : EXIT_FAILURE;
}
