#pragma once

#include "platform/problem_log.h"

#include <QApplication>

#include <functional>
#include <string>

// The application object. Its one duty beyond Qt's is the boundary around
// event dispatch: anything thrown inside a handler is handed to the failure
// handler, which tells the adult, instead of ending the game.
class App : public QApplication {
    Q_OBJECT
public:
    App(int& argc, char** argv, lumble::ProblemLog& log);

    void setFailureHandler(std::function<void(const std::string&)> handler)
    {
        onFailure_ = std::move(handler);
    }

    bool notify(QObject* receiver, QEvent* event) override;

private:
    void handleFailure(const std::string& problem);

    lumble::ProblemLog& log_;
    std::function<void(const std::string&)> onFailure_;
};
