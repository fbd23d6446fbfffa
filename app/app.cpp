/*
 * Names the application and sets its style. Every event dispatch is wrapped so that an exception
 * escaping a handler goes to the failure handler. It goes to the problem log instead when no
 * handler is set or the handler itself throws.
 */
#include "app/app.h"

#include "app/app_style.h"
#include "game/adult_report.h"

#include <exception>

App::App(int& argc, char** argv, lumble::ProblemLog& log) : QApplication(argc, argv), log_(log)
{
    setApplicationName("Lumble");
    setStyle(new AppStyle(style()));
}

bool App::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& failure) {
        handleFailure(failure.what());
    } catch (...) {
        handleFailure("unknown failure");
    }
    // A caught failure counts the event as handled.
    return true;
}

void App::handleFailure(const std::string& problem)
{
    if (!onFailure_) {
        log_.write(lumble::unexpectedFailureLine(problem));
        return;
    }
    try {
        onFailure_(problem);
    } catch (...) {
        log_.write(lumble::unexpectedFailureLine(problem) + "; could not recover from it");
    }
}
