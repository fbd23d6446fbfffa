#include "app/app.h"
#include "platform/stderr_problem_log.h"

#include <gtest/gtest.h>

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
