#include "app/app.h"
#include "system/stderr_problem_log.h"

#include <gtest/gtest.h>

#if defined(__SANITIZE_ADDRESS__)
// Freed memory waits in AddressSanitizer's quarantine, 256 MB by default, which
// the tests that bound the program's memory would count as the program's own.
extern "C" const char* __asan_default_options()
{
    return "quarantine_size_mb=16";
}
#endif

// The widget tests share one application object, as the program does.
int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    // The widgets are real but need no display.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    lumble::StderrProblemLog log;
    App app(argc, argv, log);
    return RUN_ALL_TESTS();
}
